import QtQuick
import Varnholm.Platform
import Varnholm.Shell

// A hollow blue button, 44 units tall, whose text the loading view sets.
SceneObject {
    property alias button: tap
    property alias label: localizer
    anchorMin: Qt.point(0.5, 0.5)
    anchorMax: Qt.point(0.5, 0.5)
    sizeDelta: Qt.point(180, 44)
    Picture { id: face; color: "#00FFFFFF"; raycastTarget: true }
    Button { id: tap; targetGraphic: face; pressedColor: "#330074F2" }
    SceneObject {
        anchorMin: Qt.point(0, 0)
        anchorMax: Qt.point(1, 1)
        sizeDelta: Qt.point(0, 0)
        Rectangle { anchors.fill: parent; color: "transparent"; border.color: "#0074F2"; border.width: 2; radius: 22 }
    }
    SceneObject {
        anchorMin: Qt.point(0, 0)
        anchorMax: Qt.point(1, 1)
        sizeDelta: Qt.point(-16, 0)
        TextElement { id: text; fontSize: 16; fontWeight: 600; color: "#0074F2"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle }
        LocalizedTextLabel { id: localizer; textObject: text }
    }
}
