import QtQuick
import Varnholm.Platform
import Varnholm.Travel

// A news row: the kind's colour on the left edge, the time, then the title.
SceneObject {
    objectName: "NewsListItemView"
    anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); sizeDelta: Qt.point(0, 56)
    NewsListItemView { bar: barPicture; timeText: time; titleText: title }
    Picture { color: "#ffffff" }
    SceneObject {
        objectName: "Bar"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 0.5); sizeDelta: Qt.point(4, 0)
        Picture { id: barPicture; source: "controls/pixel"; color: "#ffffff"; raycastTarget: false }
    }
    SceneObject {
        objectName: "Time"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 0.5)
        anchoredPosition: Qt.point(16, 0); sizeDelta: Qt.point(48, 0)
        TextElement { id: time; fontSize: 13; fontWeight: 600; color: "#4d5d70"; verticalAlignment: TextElement.Middle }
    }
    SceneObject {
        objectName: "Title"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 0.5)
        anchoredPosition: Qt.point(72, 0); sizeDelta: Qt.point(-88, 0)
        TextElement { id: title; fontSize: 14; color: "#0c2645"; wordWrap: true; verticalAlignment: TextElement.Middle; overflow: TextElement.Ellipsis }
    }
}
