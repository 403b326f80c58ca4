import Varnholm.Platform
import Varnholm.Shell
import Varnholm.Parking
import "."

// Arrival on the left and departure on the right, each a date and a time to tap.
SceneObject {
    objectName: "ParkingTimesControl"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
    ParkingTimesControl {
        arrivalDateHeader: arrival.dateHeader; arrivalTimeHeader: arrival.timeHeader
        departureDateHeader: departure.dateHeader; departureTimeHeader: departure.timeHeader
        arrivalDate: arrival.date; arrivalTime: arrival.time
        departureDate: departure.date; departureTime: departure.time
        arrivalDateButton: arrival.dateButton; arrivalTimeButton: arrival.timeButton
        departureDateButton: departure.dateButton; departureTimeButton: departure.timeButton
    }
    Picture { color: "white" }
    SceneObject {
        objectName: "Divider"
        anchorMin: Qt.point(0.5, 0); anchorMax: Qt.point(0.5, 1); sizeDelta: Qt.point(1, -24)
        Picture { color: "#DDE3EA" }
    }
    SceneObject {
        objectName: "BottomLine"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0)
        sizeDelta: Qt.point(0, 1)
        Picture { color: "#DDE3EA" }
    }
    ParkingTimeField {
        id: arrival
        objectName: "Arrival"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0.5, 1); sizeDelta: Qt.point(0, 0)
        glyph: "\ue905"
    }
    ParkingTimeField {
        id: departure
        objectName: "Departure"
        anchorMin: Qt.point(0.5, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        glyph: "\ue539"
    }
}
