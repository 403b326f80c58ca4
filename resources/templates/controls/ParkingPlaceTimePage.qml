import Varnholm.Platform
import Varnholm.Shell
import Varnholm.Parking

// The reservation's first page: arrival and departure on top, the halls beneath, Next at the foot.
SceneObject {
    objectName: "ParkingPlaceTimePage"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
    ParkingPlaceTimePage { header: headerHost; places: placesHost; nextButton: nextHost; priceText: price; canvasGroup: group }
    CanvasGroup { id: group }

    SceneObject {
        objectName: "Header"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        sizeDelta: Qt.point(0, 112)
        ContentHostControl { id: headerHost }
    }
    SceneObject {
        objectName: "Places"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 0.5)
        anchoredPosition: Qt.point(0, -20); sizeDelta: Qt.point(0, -112 - 72)
        ContentHostControl { id: placesHost }
    }
    SceneObject {
        objectName: "Footer"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0)
        sizeDelta: Qt.point(0, 72)
        Picture { color: "white"; raycastTarget: true }
        SceneObject {
            objectName: "FooterLine"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
            sizeDelta: Qt.point(0, 1)
            Picture { color: "#DDE3EA" }
        }
        SceneObject {
            objectName: "Price"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0.4, 1); pivot: Qt.point(0, 0.5)
            anchoredPosition: Qt.point(16, 0); sizeDelta: Qt.point(-16, 0)
            TextElement { id: price; fontSize: 24; fontWeight: 700; color: "#0C2645"; verticalAlignment: TextElement.Middle }
        }
        SceneObject {
            objectName: "Next"
            anchorMin: Qt.point(0.4, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(1, 0.5)
            anchoredPosition: Qt.point(-16, 0); sizeDelta: Qt.point(-24, 48)
            ContentHostControl { id: nextHost }
        }
    }
}
