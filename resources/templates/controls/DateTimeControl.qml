import Varnholm.Platform
import Varnholm.Controls

// A date and a time side by side, each under its header and each a tap target.
SceneObject {
    objectName: "DateTime"
    anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
    sizeDelta: Qt.point(0, 64)
    LayoutElement { minHeight: 64; preferredHeight: 64 }

    DateTimeControl {
        titleText: dateHeader; dateText: date; timeHeaderText: timeHeader; timeText: time
        dateButton: dateButton; timeButton: timeButton
    }

    SceneObject {
        objectName: "Date"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0.5, 1); sizeDelta: Qt.point(-8, 0)
        anchoredPosition: Qt.point(-4, 0)
        Picture {
            id: dateHit
            source: "controls/rounded-border"; drawMode: Picture.Sliced
            borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12
            color: "#c9d4e2"
        }
        Button { id: dateButton; targetGraphic: dateHit }
        SceneObject {
            objectName: "Header"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
            anchoredPosition: Qt.point(0, -8); sizeDelta: Qt.point(-24, 18)
            TextElement { id: dateHeader; fontFamily: "Inter"; fontSize: 12; color: "#546378"; raycastTarget: false }
        }
        SceneObject {
            objectName: "Value"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0)
            anchoredPosition: Qt.point(0, 8); sizeDelta: Qt.point(-24, 28)
            TextElement {
                id: date; fontFamily: "Inter"; fontWeight: 600; fontSize: 17; color: "#0c2645"
                verticalAlignment: TextElement.Middle; raycastTarget: false
            }
        }
    }
    SceneObject {
        objectName: "Time"
        anchorMin: Qt.point(0.5, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-8, 0)
        anchoredPosition: Qt.point(4, 0)
        Picture {
            id: timeHit
            source: "controls/rounded-border"; drawMode: Picture.Sliced
            borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12
            color: "#c9d4e2"
        }
        Button { id: timeButton; targetGraphic: timeHit }
        SceneObject {
            objectName: "Header"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
            anchoredPosition: Qt.point(0, -8); sizeDelta: Qt.point(-24, 18)
            TextElement { id: timeHeader; fontFamily: "Inter"; fontSize: 12; color: "#546378"; raycastTarget: false }
        }
        SceneObject {
            objectName: "Value"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0)
            anchoredPosition: Qt.point(0, 8); sizeDelta: Qt.point(-24, 28)
            TextElement {
                id: time; fontFamily: "Inter"; fontWeight: 600; fontSize: 17; color: "#0c2645"
                verticalAlignment: TextElement.Middle; raycastTarget: false
            }
        }
    }
}
