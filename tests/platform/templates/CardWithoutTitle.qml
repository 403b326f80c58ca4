import Varnholm.Platform
import Varnholm.Tests

SceneObject {
    objectName: "Card"
    TitleReference {}
}
