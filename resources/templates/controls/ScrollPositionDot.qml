import Varnholm.Platform

// One 8-unit dot of a list's position display.
SceneObject {
    objectName: "ScrollPositionDot"
    sizeDelta: Qt.point(8, 8)
    Picture { source: "controls/circle"; raycastTarget: false }
    LayoutElement { preferredWidth: 8; preferredHeight: 8 }
}
