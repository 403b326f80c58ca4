import QtQuick
import Varnholm.Platform
import Varnholm.Parking

// One wash type to choose: a radio mark, its name and its price.
SceneObject {
    objectName: "ParkingCarWashTypeControl"
    sizeDelta: Qt.point(335, 56)
    LayoutElement { preferredHeight: 56 }
    ParkingCarWashTypeControl { price: priceText; name: nameText; placeToggle: toggle; selectedMark: mark; canvasGroup: group }
    CanvasGroup { id: group }
    Picture { id: face; source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "white"; raycastTarget: true }
    Toggle { id: toggle; targetGraphic: face; graphic: ring; normalColor: "white"; pressedColor: "#EEF2F7" }
    SceneObject {
        objectName: "Selected"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        Picture { id: ring; source: "controls/rounded-border"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "#0074F2"; raycastTarget: false }
    }
    SceneObject {
        anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(0, 0.5); pivot: Qt.point(0, 0.5)
        anchoredPosition: Qt.point(16, 0); sizeDelta: Qt.point(22, 22)
        Picture { source: "controls/circle"; color: "#DDE3EA"; raycastTarget: false }
        SceneObject {
            id: mark
            objectName: "SelectedMark"
            active: false
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
            Picture { source: "controls/circle"; color: "#0074F2"; raycastTarget: false }
            SceneObject {
                anchorMin: Qt.point(0.5, 0.5); anchorMax: Qt.point(0.5, 0.5); sizeDelta: Qt.point(8, 8)
                Picture { source: "controls/circle"; color: "white"; raycastTarget: false }
            }
        }
    }
    SceneObject {
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 0.5)
        anchoredPosition: Qt.point(50, 0); sizeDelta: Qt.point(-150, 0)
        TextElement { id: nameText; fontSize: 15; fontWeight: 600; color: "#0C2645"; verticalAlignment: TextElement.Middle; overflow: TextElement.Ellipsis; raycastTarget: false }
    }
    SceneObject {
        anchorMin: Qt.point(1, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(1, 0.5)
        anchoredPosition: Qt.point(-16, 0); sizeDelta: Qt.point(90, 0)
        TextElement { id: priceText; fontSize: 16; fontWeight: 700; color: "#0C2645"; horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle; raycastTarget: false }
    }
}
