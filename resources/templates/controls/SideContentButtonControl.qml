import Varnholm.Platform
import Varnholm.Controls

// A 72-unit footer row: the side content takes the left part, the 160-unit button the right.
SceneObject {
    id: root
    objectName: "SideContentButtonControl"
    anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
    sizeDelta: Qt.point(0, 72)

    SideContentButtonControl { buttonHost: button; leftRightHost: side }
    LayoutElement { minHeight: 72; preferredHeight: 72 }
    SceneObject {
        objectName: "SideContent"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 0.5)
        sizeDelta: Qt.point(-176, 0)
        ContentHostControl { id: side }
    }
    SceneObject {
        objectName: "FooterButton"
        anchorMin: Qt.point(1, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(1, 0.5)
        anchoredPosition: Qt.point(-16, 0); sizeDelta: Qt.point(160, 48)
        ContentHostControl { id: button }
    }
}
