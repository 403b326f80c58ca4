import Varnholm.Platform
import Varnholm.Controls

// A text over the whole screen on a deep veil, with a close button in the top right corner.
SceneObject {
    objectName: "TextPopup"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)

    TextPopupControl {
        closeButton: closeButton
        closeIcon: closeIcon
        blurImage: veil
        overlayText: text
        initialColor: "#000c2645"
        finalColor: "#ff0c2645"
    }
    Picture { id: veil; source: "controls/pixel"; color: "#000c2645" }

    SceneObject {
        objectName: "Close"
        anchorMin: Qt.point(1, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(1, 1)
        anchoredPosition: Qt.point(-8, -32); sizeDelta: Qt.point(44, 44)
        Picture { id: closeHit; source: "controls/pixel"; color: "#00ffffff" }
        Button { id: closeButton; targetGraphic: closeHit }
        TextElement {
            id: closeIcon
            text: "\ue5cd"; fontFamily: "Material Icons"; fontSize: 28; color: "#ffffff"
            horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle
            raycastTarget: false
        }
    }
    SceneObject {
        objectName: "Text"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1)
        anchoredPosition: Qt.point(0, -20); sizeDelta: Qt.point(-48, -136)
        TextElement {
            id: text
            fontFamily: "Inter"; fontSize: 18; lineSpacing: 30; color: "#ffffff"
            horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle
            wordWrap: true; raycastTarget: false
        }
    }
}
