import Varnholm.Platform
import Varnholm.Shell

// A tab row at the top of a page: items share the width, 48 units tall.
SceneObject {
    objectName: "ActionBarTop"
    anchorMin: Qt.point(0, 1)
    anchorMax: Qt.point(1, 1)
    pivot: Qt.point(0.5, 1)
    sizeDelta: Qt.point(0, 48)
    Picture { color: "#0C2645" }
    HorizontalLayoutGroup { childControlWidth: true; childControlHeight: true; childForceExpandWidth: true }
    ActionBar {}
}
