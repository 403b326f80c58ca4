import Varnholm.Platform
import Varnholm.ShellTests

SceneObject {
    objectName: "Host"
    sizeDelta: Qt.point(300, 200)
    SceneObject { objectName: "Before" }
    SceneObject {
        objectName: "Slot"
        ContentHostControl { shouldChildConsumeHost: true }
    }
    SceneObject { objectName: "After" }
}
