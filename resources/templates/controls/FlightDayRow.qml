import QtQuick
import Varnholm.Platform
import Varnholm.Travel

// A day divider between the flights of two days.
SceneObject {
    objectName: "FlightDay"
    sizeDelta: Qt.point(375, 30)
    FlightDayControl { text: dayText }
    FlightDayDividerCellView {}
    Picture { color: "#e9eef5" }
    SceneObject {
        objectName: "Text"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-32, 0)
        TextElement { id: dayText; fontSize: 12; fontWeight: 600; color: "#0c2645" }
    }
}
