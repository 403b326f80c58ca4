import Varnholm.Platform
import Varnholm.Controls

// The button at the foot of a form page that moves on to the next page, or submits on the last.
SceneObject {
    objectName: "FormNextButton"
    property alias button: button
    property alias textKey: label.localizedKey
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0)
    anchoredPosition: Qt.point(0, 20); sizeDelta: Qt.point(0, 52)

    Picture {
        id: fill
        source: "controls/rounded-fill"
        drawMode: Picture.Sliced
        borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12
    }
    MultiHighlightButton {
        id: button
        targetGraphic: fill
        normalColor: "#0074f2"; pressedColor: "#005bbf"; disabledColor: "#b3d5fb"
        fadeDuration: 0.1
    }
    SceneObject {
        objectName: "Text"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-24, 0)
        TextElement {
            id: text
            fontFamily: "Inter"; fontWeight: 600; fontSize: 16; color: "#ffffff"
            horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false
        }
        LocalizedTextLabel { id: label; textObject: text }
    }
}
