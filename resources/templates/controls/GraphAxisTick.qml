import QtQuick
import Varnholm.Platform
import Varnholm.Travel

// A tick of the forecast's time axis with its time under it.
SceneObject {
    objectName: "GraphAxisTick"
    sizeDelta: Qt.point(64, 8)
    AxisImage { label: tickLabel; labelRect: labelRect; image: tickImage }
    SceneObject {
        objectName: "Image"
        anchorMin: Qt.point(0.5, 0.5); anchorMax: Qt.point(0.5, 0.5); sizeDelta: Qt.point(2, 8)
        Picture { id: tickImage; source: "travel/axis-tick"; color: "#ffffff"; raycastTarget: false }
    }
    SceneObject {
        id: labelRect
        objectName: "Label"
        anchorMin: Qt.point(0.5, 0); anchorMax: Qt.point(0.5, 0); pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, -4); sizeDelta: Qt.point(64, 16)
        TextElement { id: tickLabel; fontSize: 11; color: "#4d5d70"; horizontalAlignment: TextElement.Center; raycastTarget: false }
    }
}
