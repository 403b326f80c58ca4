import Varnholm.Shopping
import "../notices"

// The lounge notice.
WebNoticeBody {
    id: page
    objectName: "LoungesEndOfLifePresenter"
    picture: "shopping/lounge-web-notice"

    LoungesEndOfLifePresenter { content: page.content }
}
