import Varnholm.Platform
import Varnholm.Controls

// A 56-unit white row with its text at the left, an arrow at the right and a hairline below.
SceneObject {
    id: root
    objectName: "ButtonListItem"
    anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
    sizeDelta: Qt.point(0, 56)

    ButtonListItem { buttonComponent: button; text: label; arrow: arrow }
    LayoutElement { minHeight: 56; preferredHeight: 56 }
    Picture { id: fill; source: "controls/pixel"; color: "#ffffff" }
    Button { id: button; targetGraphic: fill; pressedColor: "#e6edf5" }
    SceneObject {
        objectName: "Text"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 0.5)
        anchoredPosition: Qt.point(16, 0); sizeDelta: Qt.point(-64, 0)
        TextElement {
            id: label; fontFamily: "Inter"; fontWeight: 500; fontSize: 16; color: "#0c2645"
            verticalAlignment: TextElement.Middle; overflow: TextElement.Ellipsis; raycastTarget: false
        }
    }
    SceneObject {
        objectName: "Arrow"
        anchorMin: Qt.point(1, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(1, 0.5)
        anchoredPosition: Qt.point(-16, 0); sizeDelta: Qt.point(24, 24)
        Picture { id: arrow; source: "ui/icon-arrow-right"; color: "#0074f2"; raycastTarget: false }
    }
    SceneObject {
        objectName: "Divider"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0)
        // Across the whole row: the account menu spaces its rows apart, where an inset line reads as a notch.
        sizeDelta: Qt.point(0, 1)
        Picture { source: "controls/pixel"; color: "#dde3ea"; raycastTarget: false }
    }
}
