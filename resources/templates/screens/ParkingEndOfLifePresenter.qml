import Varnholm.Parking
import "../notices"

// The parking notice.
WebNoticeBody {
    id: page
    objectName: "ParkingEndOfLifePresenter"
    picture: "parking/web-notice"

    ParkingEndOfLifePresenter { content: page.content }
}
