import QtQuick
import Varnholm.Platform
import Varnholm.Travel

// A forecast point: a blue dot in a white ring with its minutes above.
SceneObject {
    objectName: "GraphPoint"
    pivot: Qt.point(0.5, 0.5); sizeDelta: Qt.point(14, 14)
    GraphPoint { label: pointLabel; labelRect: labelRect; dot: dot; outline: outline }
    Picture { id: outline; source: "controls/circle"; color: "#ffffff"; raycastTarget: false }
    SceneObject {
        objectName: "Dot"
        anchorMin: Qt.point(0.5, 0.5); anchorMax: Qt.point(0.5, 0.5); sizeDelta: Qt.point(8, 8)
        Picture { id: dot; source: "controls/circle"; color: "#0074f2"; raycastTarget: false }
    }
    SceneObject {
        id: labelRect
        objectName: "Label"
        anchorMin: Qt.point(0.5, 1); anchorMax: Qt.point(0.5, 1); pivot: Qt.point(0.5, 0)
        anchoredPosition: Qt.point(0, 4); sizeDelta: Qt.point(64, 16)
        TextElement { id: pointLabel; fontSize: 11; fontWeight: 600; color: "#0c2645"; horizontalAlignment: TextElement.Center; raycastTarget: false }
    }
}
