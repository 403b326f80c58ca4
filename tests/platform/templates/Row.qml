import Varnholm.Platform

// A list row: a label over a white background.
SceneObject {
    objectName: "Row"
    Picture { color: "white" }
    SceneObject {
        objectName: "Label"
        anchorMin: Qt.point(0, 0)
        anchorMax: Qt.point(1, 1)
        sizeDelta: Qt.point(-32, 0)
        TextElement { fontSize: 16; color: "#0c2645" }
    }
}
