import Varnholm.Platform
import Varnholm.Tests

// A card whose component needs its title: the reference is required, so leaving it out fails.
SceneObject {
    objectName: "Card"
    sizeDelta: Qt.point(200, 80)
    TitleReference { title: title }
    SceneObject {
        id: title
        objectName: "Title"
        anchorMin: Qt.point(0, 1)
        anchorMax: Qt.point(1, 1)
        pivot: Qt.point(0.5, 1)
        sizeDelta: Qt.point(0, 30)
    }
}
