import Varnholm.Platform
import Varnholm.Controls

// A 56-unit row: the button takes the left part, its side content the 120 units on the right.
SceneObject {
    id: root
    objectName: "SideContentButtonControl"
    anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
    sizeDelta: Qt.point(0, 56)

    SideContentButtonControl { buttonHost: button; leftRightHost: side }
    LayoutElement { minHeight: 56; preferredHeight: 56 }
    SceneObject {
        objectName: "Button"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 0.5)
        anchoredPosition: Qt.point(0, 0); sizeDelta: Qt.point(-128, -12)
        ContentHostControl { id: button }
    }
    SceneObject {
        objectName: "SideContent"
        anchorMin: Qt.point(1, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(1, 0.5)
        sizeDelta: Qt.point(120, 0)
        ContentHostControl { id: side }
    }
}
