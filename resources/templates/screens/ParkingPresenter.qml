import Varnholm.Platform
import Varnholm.Parking

// The parking reservation: its pages are built into this screen one at a time.
SceneObject {
    objectName: "ParkingPresenter"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
    ParkingPresenter {}
    CanvasGroup {}
    Picture { color: "#F2F4F7" }
}
