import Varnholm.Platform
import Varnholm.Controls

// Hour and minute wheels side by side over a band that marks the centre line.
SceneObject {
    objectName: "TimePicker"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)

    TimePickerControl { hourScroller: hours; minuteScroller: minutes }

    SceneObject {
        objectName: "SelectionBand"
        anchorMin: Qt.point(0.5, 0.5); anchorMax: Qt.point(0.5, 0.5); sizeDelta: Qt.point(208, 40)
        Picture {
            source: "controls/rounded-fill"; drawMode: Picture.Sliced
            borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12
            color: "#eef3fa"; raycastTarget: false
        }
    }
    SceneObject {
        objectName: "Separator"
        anchorMin: Qt.point(0.5, 0.5); anchorMax: Qt.point(0.5, 0.5); sizeDelta: Qt.point(24, 40)
        TextElement {
            text: ":"; fontFamily: "Inter"; fontWeight: 600; fontSize: 22; color: "#0c2645"
            horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle
            raycastTarget: false
        }
    }
    SceneObject {
        objectName: "Hours"
        anchorMin: Qt.point(0.5, 0.5); anchorMax: Qt.point(0.5, 0.5); pivot: Qt.point(1, 0.5)
        anchoredPosition: Qt.point(-12, 0); sizeDelta: Qt.point(80, 180)
        RectMask {}
        Picture { source: "controls/pixel"; color: "#00ffffff" }
        ScrollRect { content: hourContent; horizontal: false }
        RecyclingList { id: hourList }
        NumberScrollerView {
            id: hours
            list: hourList; cellSize: 36; fontSize: 22
            selectedColor: "#0c2645"; color: "#9fb3c8"
        }
        SceneObject {
            id: hourContent
            objectName: "Content"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
            sizeDelta: Qt.point(0, 0)
        }
    }
    SceneObject {
        objectName: "Minutes"
        anchorMin: Qt.point(0.5, 0.5); anchorMax: Qt.point(0.5, 0.5); pivot: Qt.point(0, 0.5)
        anchoredPosition: Qt.point(12, 0); sizeDelta: Qt.point(80, 180)
        RectMask {}
        Picture { source: "controls/pixel"; color: "#00ffffff" }
        ScrollRect { content: minuteContent; horizontal: false }
        RecyclingList { id: minuteList }
        NumberScrollerView {
            id: minutes
            list: minuteList; cellSize: 36; fontSize: 22
            selectedColor: "#0c2645"; color: "#9fb3c8"
        }
        SceneObject {
            id: minuteContent
            objectName: "Content"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
            sizeDelta: Qt.point(0, 0)
        }
    }
}
