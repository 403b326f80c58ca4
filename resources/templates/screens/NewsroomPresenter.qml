import QtQuick
import Varnholm.Platform
import Varnholm.Travel

// The newsroom: the operator's news pages in the web view.
SceneObject {
    objectName: "NewsroomPresenter"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
    NewsroomPresenter { content: host }
    CanvasGroup {}
    Picture { color: "#f2f5f9" }
    SceneObject {
        objectName: "Content"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        ContentHostControl { id: host }
    }
}
