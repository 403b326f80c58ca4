import Varnholm.Platform
import Varnholm.Controls

// A clipped viewport over its content, scrolled by drags and the wheel.
SceneObject {
    id: root
    objectName: "ScrollViewControl"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)

    ScrollViewControl { controlRect: root; scrollRect: scroll }
    RectMask {}
    Picture { source: "controls/pixel"; color: "transparent" }
    ScrollRect { id: scroll; vertical: true; horizontal: false }
}
