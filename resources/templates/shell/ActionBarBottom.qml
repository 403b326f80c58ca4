import Varnholm.Platform
import Varnholm.Shell

// A tab row at the bottom of a page: items share the width, 56 units tall.
SceneObject {
    objectName: "ActionBarBottom"
    anchorMin: Qt.point(0, 0)
    anchorMax: Qt.point(1, 0)
    pivot: Qt.point(0.5, 0)
    sizeDelta: Qt.point(0, 56)
    Picture { color: "white" }
    HorizontalLayoutGroup { childControlWidth: true; childControlHeight: true; childForceExpandWidth: true }
    ActionBar {}
}
