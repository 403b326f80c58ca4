import QtQuick
import Varnholm.Platform
import Varnholm.Travel

// The boarding bar: a thin navy line from the curve up, its label at the top.
SceneObject {
    objectName: "GraphIndicator"
    pivot: Qt.point(0.5, 0); sizeDelta: Qt.point(2, 100)
    GraphIndicator { label: indicatorLabel }
    Picture { source: "controls/pixel"; color: "#0c2645"; raycastTarget: false }
    SceneObject {
        objectName: "Label"
        anchorMin: Qt.point(0.5, 1); anchorMax: Qt.point(0.5, 1); pivot: Qt.point(0.5, 0)
        anchoredPosition: Qt.point(0, 2); sizeDelta: Qt.point(80, 22)
        Picture {
            source: "travel/pill"; drawMode: Picture.Sliced; color: "#0c2645"; raycastTarget: false
            borderLeft: 11; borderRight: 11; borderTop: 11; borderBottom: 11
        }
        TextElement { id: indicatorLabel; fontSize: 11; fontWeight: 600; color: "#ffffff"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false }
    }
}
