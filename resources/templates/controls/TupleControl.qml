import Varnholm.Platform
import Varnholm.Controls

// One row, 24 units high or as high as the taller side: the left control at the left edge, the
// right one at the right edge.
SceneObject {
    id: root
    objectName: "TupleControl"
    anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
    sizeDelta: Qt.point(0, 24)

    TupleControl { controlRect: root; leftControl: left; rightControl: right }
    LayoutElement { minHeight: 24; preferredHeight: 24 }
    SceneObject {
        objectName: "Left"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0.6, 1); sizeDelta: Qt.point(0, 0)
        ContentHostControl { id: left }
    }
    SceneObject {
        objectName: "Right"
        anchorMin: Qt.point(0.4, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        ContentHostControl { id: right }
    }
}
