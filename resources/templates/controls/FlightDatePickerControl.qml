import Varnholm.Platform
import Varnholm.Travel

// The days to choose from, one row each; the chosen day sits in the band.
SceneObject {
    objectName: "FlightDatePickerControl"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
    FlightDatePickerControl { flightDateScroller: rows; highlight: band }
    SceneObject {
        id: band
        objectName: "Band"
        anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(0.5, 0.5); sizeDelta: Qt.point(-32, 44)
        Picture { source: "travel/rounded"; drawMode: Picture.Sliced; color: "#e6f1fe"; borderLeft: 8; borderRight: 8; borderTop: 8; borderBottom: 8; raycastTarget: false }
    }
    SceneObject {
        id: rows
        objectName: "Rows"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        SceneObject {
            objectName: "Yesterday"
            anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(0.5, 0.5)
            anchoredPosition: Qt.point(0, 44); sizeDelta: Qt.point(0, 44)
            Button {}
            Picture { color: "#00000000" }
            TextElement { fontSize: 18; color: "#0c2645"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false }
        }
        SceneObject {
            objectName: "Today"
            anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(0.5, 0.5)
            anchoredPosition: Qt.point(0, 0); sizeDelta: Qt.point(0, 44)
            Button {}
            Picture { color: "#00000000" }
            TextElement { fontSize: 18; color: "#0c2645"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false }
        }
        SceneObject {
            objectName: "Tomorrow"
            anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(0.5, 0.5)
            anchoredPosition: Qt.point(0, -44); sizeDelta: Qt.point(0, 44)
            Button {}
            Picture { color: "#00000000" }
            TextElement { fontSize: 18; color: "#0c2645"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false }
        }
    }
}
