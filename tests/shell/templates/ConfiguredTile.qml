import Varnholm.Platform
import Varnholm.ShellTests

// A tile whose element takes its configuration when it is built.
SceneObject {
    objectName: "ConfiguredTile"
    sizeDelta: Qt.point(120, 80)
    TileElement {}
}
