import Varnholm.Platform
import Varnholm.Journeys

SceneObject {
    objectName: "JourneyMap"
    anchorMin: Qt.point(0, 0)
    anchorMax: Qt.point(1, 1)
    sizeDelta: Qt.point(0, 0)
    CanvasGroup {}
    JourneyMapPresenter {}
    Picture { color: "#F2F4F7" }
    SceneObject {
        anchorMin: Qt.point(0, 0.5)
        anchorMax: Qt.point(1, 0.5)
        sizeDelta: Qt.point(-32, 40)
        TextElement { text: "Map stand-in"; fontSize: 18; color: "#0C2645" }
    }
}
