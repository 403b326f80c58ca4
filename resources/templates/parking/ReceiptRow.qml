import QtQuick
import Varnholm.Platform
import Varnholm.Shell

// One line of the parking receipt: a label on the left, its value on the right.
SceneObject {
    property alias labelKey: label.localizedKey
    property alias value: valueText
    sizeDelta: Qt.point(0, 28)
    LayoutElement { preferredHeight: 28 }
    SceneObject {
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0.5, 1); sizeDelta: Qt.point(0, 0)
        TextElement { id: labelText; fontSize: 14; color: "#5B6B7F"; verticalAlignment: TextElement.Middle; overflow: TextElement.Ellipsis; raycastTarget: false }
        LocalizedTextLabel { id: label; textObject: labelText }
    }
    SceneObject {
        anchorMin: Qt.point(0.4, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        TextElement { id: valueText; fontSize: 15; fontWeight: 500; color: "#0C2645"; horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle; overflow: TextElement.Ellipsis; raycastTarget: false }
    }
}
