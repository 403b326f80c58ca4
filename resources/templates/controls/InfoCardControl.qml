import QtQuick
import Varnholm.Platform
import Varnholm.Travel

// A news card: a coloured edge, the message in view and, when allowed, a close button.
SceneObject {
    objectName: "InfoCardControl"
    anchorMin: Qt.point(0, 1); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 1); sizeDelta: Qt.point(343, 64)
    LayoutElement { preferredWidth: 343; preferredHeight: 64 }
    InfoCardControl { background: cardBackground; accent: accentPicture; label: messageText; labelButton: messageButton; dismissButton: closeButton }
    Picture {
        id: cardBackground; source: "travel/rounded"; drawMode: Picture.Sliced; color: "#ffffff"
        borderLeft: 8; borderRight: 8; borderTop: 8; borderBottom: 8
    }
    SceneObject {
        objectName: "Accent"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 0.5); sizeDelta: Qt.point(6, -16)
        anchoredPosition: Qt.point(8, 0)
        Picture { id: accentPicture; source: "travel/pill"; drawMode: Picture.Sliced; color: "#f28c00"; borderLeft: 3; borderRight: 3; borderTop: 3; borderBottom: 3; raycastTarget: false }
    }
    SceneObject {
        objectName: "Message"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 0.5)
        anchoredPosition: Qt.point(24, 0); sizeDelta: Qt.point(-24 - 48, -8)
        Button { id: messageButton }
        TextElement { id: messageText; fontSize: 14; fontWeight: 600; color: "#0c2645"; wordWrap: true; verticalAlignment: TextElement.Middle; overflow: TextElement.Ellipsis }
    }
    SceneObject {
        objectName: "Close"
        anchorMin: Qt.point(1, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(1, 0.5)
        anchoredPosition: Qt.point(-4, 0); sizeDelta: Qt.point(44, 44)
        Button { id: closeButton }
        Picture { color: "#00000000" }
        TextElement { text: "\ue5cd"; fontFamily: "Material Icons"; fontSize: 20; color: "#4d5d70"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false }
    }
}
