import Varnholm.Platform
import Varnholm.Controls

// A button with a rounded background, a 1.5-unit border and its text, at least 44 units high.
SceneObject {
    id: root
    objectName: "ButtonControl"
    sizeDelta: Qt.point(160, 44)

    ButtonControl {
        controlRect: root
        button: button
        text: label
        background: fill
        layoutElement: element
    }
    LayoutElement { id: element; minWidth: 44; minHeight: 44; preferredHeight: 44 }
    Picture {
        id: fill
        source: "controls/rounded-fill"
        drawMode: Picture.Sliced
        borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12
    }
    MultiHighlightButton {
        id: button
        targetGraphic: fill
        foregroundTargetGraphic: label
        borderTargetGraphic: outline
        disabledClickArea: disabledButton
        fadeDuration: 0.1
    }

    SceneObject {
        objectName: "Border"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        Picture {
            id: outline
            source: "controls/rounded-border"
            drawMode: Picture.Sliced
            borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12
            raycastTarget: false
        }
    }
    SceneObject {
        // The text's margins come from the view model (12 at the sides when it asks for none).
        objectName: "Text"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        TextElement {
            id: label
            fontFamily: "Inter"; fontWeight: 500; fontSize: 16
            horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle
            raycastTarget: false
        }
    }
    SceneObject {
        objectName: "DisabledClickArea"
        active: false
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        Picture { id: disabledSurface; source: "controls/pixel"; color: "transparent" }
        Button { id: disabledButton; targetGraphic: disabledSurface }
    }
}
