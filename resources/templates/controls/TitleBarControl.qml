import Varnholm.Platform
import Varnholm.Controls

// A 56-unit bar: a 56-unit slot at each side and the rest for the centre.
SceneObject {
    id: root
    objectName: "TitleBarControl"
    anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
    sizeDelta: Qt.point(0, 56)

    TitleBarControl { leftContent: left; centerContent: center; rightContent: right }
    LayoutElement { minHeight: 56; preferredHeight: 56 }
    SceneObject {
        objectName: "LeftContent"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 0.5)
        anchoredPosition: Qt.point(4, 0); sizeDelta: Qt.point(56, 0)
        ContentHostControl { id: left }
    }
    SceneObject {
        objectName: "CenterContent"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-128, 0)
        ContentHostControl { id: center }
    }
    SceneObject {
        objectName: "RightContent"
        anchorMin: Qt.point(1, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(1, 0.5)
        anchoredPosition: Qt.point(-4, 0); sizeDelta: Qt.point(56, 0)
        ContentHostControl { id: right }
    }
}
