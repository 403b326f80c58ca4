import Varnholm.Platform

// One page dot of the first-run tutorial: a faint ring of white, filled while its page shows.
SceneObject {
    property alias group: toggle.group
    objectName: "TutorialDot"
    sizeDelta: Qt.point(8, 8)
    LayoutElement { preferredWidth: 8; preferredHeight: 8 }
    Picture { source: "controls/circle"; color: "#59FFFFFF"; raycastTarget: false }
    Toggle { id: toggle; graphic: lit; interactable: false }
    SceneObject {
        objectName: "Lit"
        anchorMin: Qt.point(0, 0)
        anchorMax: Qt.point(1, 1)
        sizeDelta: Qt.point(0, 0)
        Picture { id: lit; source: "controls/circle"; color: "white"; raycastTarget: false }
    }
}
