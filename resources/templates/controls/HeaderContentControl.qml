import Varnholm.Platform
import Varnholm.Controls

// A header at the top and the content below it, filling the rest of the area.
SceneObject {
    id: root
    objectName: "HeaderContentControl"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)

    HeaderContentControl { contentRoot: root; header: header; content: content; headerRect: headerRect; contentRect: contentRect }
    SceneObject {
        id: headerRect
        objectName: "Header"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        sizeDelta: Qt.point(0, 56)
        ContentHostControl { id: header }
    }
    SceneObject {
        id: contentRect
        objectName: "Content"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        sizeDelta: Qt.point(0, 0)
        ContentHostControl { id: content }
    }
}
