import Varnholm.Platform

SceneObject {
    objectName: "Item"
    sizeDelta: Qt.point(0, 44)
    Picture { color: "white" }
    SceneObject {
        anchorMin: Qt.point(0, 0)
        anchorMax: Qt.point(1, 1)
        sizeDelta: Qt.point(-24, 0)
        TextElement { fontSize: 15 }
    }
}
