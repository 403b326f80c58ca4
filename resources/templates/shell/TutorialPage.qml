import QtQuick
import Varnholm.Platform
import Varnholm.Shell

// One page of the first-run tutorial: an illustration, a title and a short text, as one block in
// the middle of the page.
SceneObject {
    property alias picture: illustration.source
    property alias titleKey: titleLabel.localizedKey
    property alias textKey: textLabel.localizedKey
    SceneObject {
        objectName: "Block"
        anchorMin: Qt.point(0, 0.5)
        anchorMax: Qt.point(1, 0.5)
        sizeDelta: Qt.point(0, 408)
        SceneObject {
            objectName: "Illustration"
            anchorMin: Qt.point(0.5, 1)
            anchorMax: Qt.point(0.5, 1)
            pivot: Qt.point(0.5, 1)
            sizeDelta: Qt.point(300, 220)
            Picture { id: illustration; preserveAspect: true }
        }
        SceneObject {
            objectName: "Title"
            anchorMin: Qt.point(0, 1)
            anchorMax: Qt.point(1, 1)
            pivot: Qt.point(0.5, 1)
            anchoredPosition: Qt.point(0, -236)
            sizeDelta: Qt.point(-48, 64)
            TextElement { id: title; fontSize: 24; fontWeight: 700; color: "white"; wordWrap: true; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Bottom }
            LocalizedTextLabel { id: titleLabel; textObject: title }
        }
        SceneObject {
            objectName: "Text"
            anchorMin: Qt.point(0, 1)
            anchorMax: Qt.point(1, 1)
            pivot: Qt.point(0.5, 1)
            anchoredPosition: Qt.point(0, -312)
            sizeDelta: Qt.point(-48, 96)
            TextElement { id: body; fontSize: 16; lineSpacing: 20; color: "#C9D6E6"; wordWrap: true; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Top }
            LocalizedTextLabel { id: textLabel; textObject: body }
        }
    }
}
