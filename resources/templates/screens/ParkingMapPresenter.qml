import Varnholm.Platform
import Varnholm.Parking

// The parking map: halls P1 to P4 beside the terminals, and the legend beneath.
SceneObject {
    objectName: "ParkingMapPresenter"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)

    ParkingMapPresenter {}
    CanvasGroup {}
    Picture { source: "controls/pixel"; color: "#f2f4f7" }

    SceneObject {
        objectName: "Map"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, -16); sizeDelta: Qt.point(-32, 480)
        Picture { source: "parking/map"; preserveAspect: true; raycastTarget: false }
    }
    SceneObject {
        objectName: "Legend"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, -508); sizeDelta: Qt.point(-32, 48)
        LocalizedTextLabel { localizedKey: "Parking.Map.Legend"; textObject: legendText }
        TextElement {
            id: legendText
            fontFamily: "Inter"; fontSize: 14; lineSpacing: 20; color: "#0c2645"
            horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Top
            wordWrap: true; raycastTarget: false
        }
    }
}
