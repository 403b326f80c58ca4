import Varnholm.Platform

// A template without a control: the view factory adds the registered one.
SceneObject {
    objectName: "Bare"
    sizeDelta: Qt.point(80, 30)
}
