import QtQuick
import Varnholm.Platform
import Varnholm.Shell

// A full-width rounded action, 48 units tall: filled bright blue, or outlined.
SceneObject {
    property alias button: tap
    property alias key: localizer.localizedKey
    property alias label: localizer
    property bool filled: true
    property string textColor: filled ? "white" : "#0074F2"
    property string faceColor: filled ? "#0074F2" : "#00FFFFFF"
    property string outlineColor: "#0074F2"
    anchorMin: Qt.point(0, 0.5)
    anchorMax: Qt.point(1, 0.5)
    sizeDelta: Qt.point(-48, 48)
    Picture { id: face; source: "travel/pill"; drawMode: Picture.Sliced; borderLeft: 22; borderRight: 22; borderTop: 22; borderBottom: 22; color: faceColor; raycastTarget: true }
    Button { id: tap; targetGraphic: face; pressedColor: "#CCCCCC" }
    SceneObject {
        objectName: "Outline"
        anchorMin: Qt.point(0, 0)
        anchorMax: Qt.point(1, 1)
        sizeDelta: Qt.point(0, 0)
        active: !filled
        Rectangle { anchors.fill: parent; anchors.margins: 1; color: "transparent"; border.color: outlineColor; border.width: 2; radius: 23 }
    }
    SceneObject {
        anchorMin: Qt.point(0, 0)
        anchorMax: Qt.point(1, 1)
        sizeDelta: Qt.point(0, 0)
        TextElement { id: label; fontSize: 16; fontWeight: 600; color: textColor; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle }
        LocalizedTextLabel { id: localizer; textObject: label }
    }
}
