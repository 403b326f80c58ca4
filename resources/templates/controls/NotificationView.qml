import QtQuick
import Varnholm.Platform
import Varnholm.Services

// One in-app banner: a white card at the top of the screen with the notification's title and
// text. A tap on the card opens the notification; the cross closes the banner.
SceneObject {
    objectName: "NotificationView"
    anchorMin: Qt.point(0, 0)
    anchorMax: Qt.point(1, 1)
    sizeDelta: Qt.point(0, 0)
    CanvasGroup { id: group }
    NotificationView { canvasGroup: group; closeButton: close; openButton: open; titleText: title; contentText: content }
    SceneObject {
        objectName: "Card"
        anchorMin: Qt.point(0, 1)
        anchorMax: Qt.point(1, 1)
        pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, -16)
        sizeDelta: Qt.point(-32, 88)
        Rectangle { anchors.fill: parent; radius: 12; color: "white"; border.color: "#D5DCE5"; border.width: 1 }
        Picture { id: face; color: "#00FFFFFF"; raycastTarget: true }
        Button { id: open; targetGraphic: face; pressedColor: "#14000000" }
        SceneObject {
            objectName: "Title"
            anchorMin: Qt.point(0, 1)
            anchorMax: Qt.point(1, 1)
            pivot: Qt.point(0, 1)
            anchoredPosition: Qt.point(16, -14)
            sizeDelta: Qt.point(-76, 22)
            TextElement { id: title; fontSize: 16; fontWeight: 600; color: "#0C2645"; overflow: TextElement.Ellipsis; verticalAlignment: TextElement.Middle }
        }
        SceneObject {
            objectName: "Content"
            anchorMin: Qt.point(0, 0)
            anchorMax: Qt.point(1, 1)
            anchoredPosition: Qt.point(-14, -14)
            sizeDelta: Qt.point(-60, -52)
            TextElement { id: content; fontSize: 14; color: "#4A5A6E"; wordWrap: true; overflow: TextElement.Ellipsis; verticalAlignment: TextElement.Top }
        }
        SceneObject {
            objectName: "Close"
            anchorMin: Qt.point(1, 1)
            anchorMax: Qt.point(1, 1)
            pivot: Qt.point(1, 1)
            anchoredPosition: Qt.point(-4, -4)
            sizeDelta: Qt.point(44, 44)
            Picture { id: closeFace; color: "#00FFFFFF"; raycastTarget: true }
            Button { id: close; targetGraphic: closeFace; pressedColor: "#14000000" }
            SceneObject {
                anchorMin: Qt.point(0, 0)
                anchorMax: Qt.point(1, 1)
                sizeDelta: Qt.point(0, 0)
                TextElement { fontFamily: "Material Icons"; fontSize: 20; color: "#4A5A6E"; text: "\ue5cd"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle }
            }
        }
    }
}
