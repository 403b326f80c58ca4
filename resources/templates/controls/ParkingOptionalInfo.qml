import QtQuick
import Varnholm.Platform
import Varnholm.Shell

// "Optional" with the information glyph, under an optional field; its button explains the field.
SceneObject {
    property alias button: tap
    LayoutElement { preferredHeight: 24 }
    SceneObject {
        anchorMin: Qt.point(1, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(1, 0.5)
        sizeDelta: Qt.point(140, 0)
        Picture { id: face; color: "#00FFFFFF"; raycastTarget: true }
        Button { id: tap; targetGraphic: face; pressedColor: "#220074F2" }
        SceneObject {
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-24, 0); pivot: Qt.point(0, 0.5)
            TextElement { id: optionalText; fontSize: 12; color: "#5B6B7F"; horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle; raycastTarget: false }
            LocalizedTextLabel { localizedKey: "Parking.Contact.Optional"; textObject: optionalText }
        }
        SceneObject {
            anchorMin: Qt.point(1, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(1, 0.5); sizeDelta: Qt.point(16, 16)
            TextElement { text: "\ue88e"; fontFamily: "Material Icons"; fontSize: 16; color: "#0074F2"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false }
        }
    }
}
