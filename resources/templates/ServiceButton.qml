import QtQuick
import Varnholm.Platform
import Varnholm.Travel

// A service tile of the home screen: its picture fills the tile, its icon and title sit at the
// bottom, and its onboarding bubble waits above it.
SceneObject {
    objectName: "ServiceButton"
    sizeDelta: Qt.point(168, 132)
    LayoutElement { preferredHeight: 132; flexibleWidth: 1 }
    ServiceButton {
        background: backgroundArea; icon: icon; titleLabel: title; navigationButton: tap; bubble: bubble
    }
    Button { id: tap; targetGraphic: backgroundPicture }
    SceneObject {
        id: backgroundArea
        objectName: "Background"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        RectMask {}
        Picture { id: backgroundPicture; color: "#ffffff" }
        GraphicAspectRatioFitter { targetGraphic: backgroundPicture }
    }
    SceneObject {
        objectName: "Corners"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        Picture { source: "travel/tile-corners"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; raycastTarget: false }
    }
    SceneObject {
        objectName: "Icon"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0, 0); pivot: Qt.point(0, 0)
        anchoredPosition: Qt.point(12, 56); sizeDelta: Qt.point(28, 28)
        Picture { id: icon; raycastTarget: false }
    }
    SceneObject {
        objectName: "Title"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0, 0)
        anchoredPosition: Qt.point(12, 12); sizeDelta: Qt.point(-24, 40)
        TextElement { id: titleText; fontSize: 15; fontWeight: 700; color: "#ffffff"; wordWrap: true; verticalAlignment: TextElement.Bottom; raycastTarget: false }
        LocalizedTextLabel { id: title; localizedKey: ""; textObject: titleText }
    }
    SceneObject {
        objectName: "Bubble"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 0)
        anchoredPosition: Qt.point(0, 6); sizeDelta: Qt.point(0, 56)
        active: false
        BubbleNotification { id: bubble; description: bubbleText; button: bubbleButton }
        Picture {
            id: bubbleFace
            source: "travel/rounded"; drawMode: Picture.Sliced; color: "#0074f2"
            borderLeft: 8; borderRight: 8; borderTop: 8; borderBottom: 8
        }
        Button { id: bubbleButton; targetGraphic: bubbleFace }
        SceneObject {
            objectName: "Text"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-16, -8)
            TextElement { id: bubbleTextElement; fontSize: 12; color: "#ffffff"; wordWrap: true; raycastTarget: false }
            LocalizedTextLabel { id: bubbleText; localizedKey: ""; textObject: bubbleTextElement }
        }
    }
}
