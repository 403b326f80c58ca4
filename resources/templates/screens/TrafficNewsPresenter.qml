import QtQuick
import Varnholm.Platform
import Varnholm.Travel

// Traffic news: the list of traffic notices or one notice in the web view.
SceneObject {
    objectName: "TrafficNewsPresenter"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
    TrafficNewsPresenter { content: host }
    CanvasGroup {}
    Picture { color: "#f2f5f9" }
    SceneObject {
        objectName: "Content"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        ContentHostControl { id: host }
    }
}
