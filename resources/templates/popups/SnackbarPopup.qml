import Varnholm.Platform
import Varnholm.Controls

// A short message on a navy bar near the bottom edge, with its dismiss button on the right.
SceneObject {
    objectName: "SnackbarPopup"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)

    SnackbarPopup {
        popupRect: bar
        canvasGroup: group
        interactionBlocker: blocker
        contentText: contentLabel
        dismissButtonText: dismissLabel
        dismissButton: dismissButton
    }
    CanvasGroup { id: group }

    // Invisible, but it takes the taps meant for the screen behind.
    SceneObject {
        id: blocker
        objectName: "InteractionBlocker"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        Picture { source: "controls/pixel"; color: "#00000000" }
    }

    SceneObject {
        id: bar
        objectName: "Bar"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0)
        anchoredPosition: Qt.point(0, 24); sizeDelta: Qt.point(-32, 88)
        Picture {
            source: "controls/rounded-fill"
            drawMode: Picture.Sliced
            borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12
            color: "#0c2645"
        }
        SceneObject {
            objectName: "Message"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 0.5)
            anchoredPosition: Qt.point(16, 0); sizeDelta: Qt.point(-100, -16)
            TextElement {
                id: contentTextElement
                fontFamily: "Inter"; fontSize: 14; lineSpacing: 10; color: "#ffffff"
                verticalAlignment: TextElement.Middle; wordWrap: true; raycastTarget: false
            }
            LocalizedTextLabel { id: contentLabel; localizedKey: ""; textObject: contentTextElement }
        }
        SceneObject {
            objectName: "Dismiss"
            anchorMin: Qt.point(1, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(1, 0.5)
            anchoredPosition: Qt.point(-8, 0); sizeDelta: Qt.point(72, 44)
            Picture { id: dismissHit; source: "controls/pixel"; color: "#00ffffff" }
            Button { id: dismissButton; targetGraphic: dismissHit }
            SceneObject {
                objectName: "Text"
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-16, 0)
                TextElement {
                    id: dismissTextElement
                    fontFamily: "Inter"; fontWeight: 600; fontSize: 15; color: "#4da3ff"
                    horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle
                    raycastTarget: false
                }
                LocalizedTextLabel { id: dismissLabel; localizedKey: ""; textObject: dismissTextElement }
            }
        }
    }
}
