import Varnholm.Platform
import Varnholm.Controls

// A picture or a plain coloured area; its view model gives its size.
SceneObject {
    id: root
    objectName: "ImageControl"
    sizeDelta: Qt.point(0, 0)

    ImageControl { controlRect: root; image: image; layoutElement: element }
    LayoutElement { id: element }
    SceneObject {
        objectName: "Image"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        Picture { id: image; raycastTarget: false }
    }
}
