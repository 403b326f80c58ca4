import Varnholm.Platform
import Varnholm.Controls

// A 112-unit card with an orange accent along its left edge: the current message, a close button
// at the top right and "2/3" at the bottom right when there is more than one message.
SceneObject {
    id: root
    objectName: "InfoCardControl"
    anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
    sizeDelta: Qt.point(0, 112)

    InfoCardControl {
        contentRoot: content; backgroundImage: background; accentImage: accent
        dismissButton: dismiss; itemCountText: count
    }
    LayoutElement { minHeight: 112; preferredHeight: 112 }
    Picture {
        id: background; source: "controls/card-fill"; drawMode: Picture.Sliced
        borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12
    }
    SceneObject {
        objectName: "Accent"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 0.5)
        anchoredPosition: Qt.point(8, 0); sizeDelta: Qt.point(6, -24)
        Picture { id: accent; source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 3; borderRight: 3; borderTop: 3; borderBottom: 3; raycastTarget: false }
    }
    SceneObject {
        id: content
        objectName: "Messages"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 0.5)
        anchoredPosition: Qt.point(20, 0); sizeDelta: Qt.point(-72, -16)
        RectMask {}
    }
    SceneObject {
        objectName: "Dismiss"
        anchorMin: Qt.point(1, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(1, 1)
        sizeDelta: Qt.point(44, 44)
        Picture { id: dismissFace; source: "controls/pixel"; color: "transparent" }
        Button { id: dismiss; targetGraphic: dismissIcon; pressedColor: "#800c2645" }
        SceneObject {
            anchorMin: Qt.point(0.5, 0.5); anchorMax: Qt.point(0.5, 0.5); sizeDelta: Qt.point(20, 20)
            Picture { id: dismissIcon; source: "ui/icon-close"; color: "#4a5a6e"; raycastTarget: false }
        }
    }
    SceneObject {
        objectName: "Count"
        anchorMin: Qt.point(1, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(1, 0)
        anchoredPosition: Qt.point(-12, 8); sizeDelta: Qt.point(40, 20)
        TextElement { id: count; fontFamily: "Inter"; fontSize: 12; color: "#4a5a6e"; horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle; raycastTarget: false }
    }
}
