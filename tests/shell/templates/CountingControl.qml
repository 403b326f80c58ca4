import Varnholm.Platform
import Varnholm.ShellTests

// A control template that carries its control.
SceneObject {
    objectName: "Counting"
    sizeDelta: Qt.point(120, 40)
    CountingControl {}
}
