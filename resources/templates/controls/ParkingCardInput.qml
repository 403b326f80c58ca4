import QtQuick
import Varnholm.Platform
import Varnholm.Shell

// A text field on a passenger card. Its caption stands at the top of the box, as the floating
// label of the app's other fields does once they are filled, so a filled field still says what it
// is; below it the typed text, or the placeholder while there is none.
SceneObject {
    property alias input: field
    property alias captionKey: captionLabel.localizedKey
    property alias placeholderKey: placeholderLabel.localizedKey
    property alias contentType: field.contentType
    LayoutElement { preferredHeight: 52 }
    Picture { source: "travel/rounded"; drawMode: Picture.Sliced; borderLeft: 8; borderRight: 8; borderTop: 8; borderBottom: 8; color: "#EEF2F7"; raycastTarget: true }
    SceneObject {
        objectName: "Caption"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, -6); sizeDelta: Qt.point(-24, 16)
        TextElement { id: captionText; fontSize: 12; fontWeight: 500; color: "#5B6B7F"; verticalAlignment: TextElement.Middle; overflow: TextElement.Ellipsis; raycastTarget: false }
        LocalizedTextLabel { id: captionLabel; textObject: captionText }
    }
    SceneObject {
        // The field's own 12-unit margins put the typed text where the caption and placeholder start.
        objectName: "Input"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0)
        anchoredPosition: Qt.point(0, 2); sizeDelta: Qt.point(0, 28)
        InputField { id: field; fontSize: 15; textColor: "#0C2645"; placeholder: placeholderText }
        SceneObject {
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-24, 0)
            TextElement { id: placeholderText; fontSize: 15; color: "#5B6B7F"; verticalAlignment: TextElement.Middle; raycastTarget: false }
            LocalizedTextLabel { id: placeholderLabel; textObject: placeholderText }
        }
    }
}
