import Varnholm.Platform
import Varnholm.Controls

// One day: the range bar behind, the picked circle with its shadow, the number and today's dot.
SceneObject {
    objectName: "Day"
    sizeDelta: Qt.point(49, 44)
    PickerDay {
        dayText: number; button: button; rangeBar: bar; todayMarker: today
        picked: picked; pickedShadow: shadow
        outOfRangeColor: "#c3ccd8"; unselectableColor: "#9fb3c8"; pickedColor: "#ffffff"; normalColor: "#0c2645"
    }
    Picture { id: hit; source: "controls/pixel"; color: "#00ffffff" }
    Button { id: button; targetGraphic: hit }

    SceneObject {
        id: bar
        objectName: "RangeBar"
        anchorMin: Qt.point(0.5, 0.5); anchorMax: Qt.point(0.5, 0.5); sizeDelta: Qt.point(0, 36)
        active: false
        Picture { source: "controls/pixel"; color: "#0a63d1"; raycastTarget: false }
    }
    SceneObject {
        id: shadow
        objectName: "Shadow"
        anchorMin: Qt.point(0.5, 0.5); anchorMax: Qt.point(0.5, 0.5)
        anchoredPosition: Qt.point(0, -1); sizeDelta: Qt.point(40, 40)
        active: false
        Picture { source: "controls/circle"; color: "#330c2645"; raycastTarget: false }
    }
    SceneObject {
        id: picked
        objectName: "Picked"
        anchorMin: Qt.point(0.5, 0.5); anchorMax: Qt.point(0.5, 0.5); sizeDelta: Qt.point(36, 36)
        active: false
        Picture { source: "controls/circle"; color: "#0074f2"; raycastTarget: false }
    }
    SceneObject {
        objectName: "Number"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        TextElement {
            id: number
            fontFamily: "Inter"; fontWeight: 500; fontSize: 15; color: "#0c2645"
            horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle
            raycastTarget: false
        }
    }
    SceneObject {
        id: today
        objectName: "Today"
        anchorMin: Qt.point(0.5, 0.5); anchorMax: Qt.point(0.5, 0.5)
        anchoredPosition: Qt.point(0, -13); sizeDelta: Qt.point(4, 4)
        active: false
        Picture { source: "controls/circle"; color: "#0074f2"; raycastTarget: false }
    }
}
