import QtQuick
import Varnholm.Platform
import Varnholm.Shell

// A text field on a passenger card: its caption above the box, which keeps saying what the field is
// once it is filled, and the placeholder in the box while it is empty.
SceneObject {
    property alias input: field
    property alias captionKey: captionLabel.localizedKey
    property alias placeholderKey: placeholderLabel.localizedKey
    property alias contentType: field.contentType
    LayoutElement { preferredHeight: 68 }
    SceneObject {
        objectName: "Caption"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        sizeDelta: Qt.point(0, 20)
        TextElement { id: captionText; fontSize: 13; fontWeight: 500; color: "#3B4A5E"; verticalAlignment: TextElement.Middle; overflow: TextElement.Ellipsis; raycastTarget: false }
        LocalizedTextLabel { id: captionLabel; textObject: captionText }
    }
    SceneObject {
        objectName: "Box"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0)
        sizeDelta: Qt.point(0, 44)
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
}
