import QtQuick
import Varnholm.Platform
import Varnholm.Shell

// A plain text field on a passenger card, with its placeholder.
SceneObject {
    property alias input: field
    property alias placeholderKey: placeholderLabel.localizedKey
    property alias contentType: field.contentType
    LayoutElement { preferredHeight: 44 }
    Picture { source: "travel/rounded"; drawMode: Picture.Sliced; borderLeft: 8; borderRight: 8; borderTop: 8; borderBottom: 8; color: "#EEF2F7"; raycastTarget: true }
    SceneObject {
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-24, 0)
        InputField { id: field; fontSize: 15; textColor: "#0C2645"; placeholder: placeholderText }
        SceneObject {
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
            TextElement { id: placeholderText; fontSize: 15; color: "#5B6B7F"; verticalAlignment: TextElement.Middle }
            LocalizedTextLabel { id: placeholderLabel; textObject: placeholderText }
        }
    }
}
