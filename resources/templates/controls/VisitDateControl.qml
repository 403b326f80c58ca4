import QtQuick
import Varnholm.Platform
import Varnholm.Shopping

// The visit chooser: the day on the left, the time on the right, each a white button with its icon.
SceneObject {
    objectName: "VisitDateControl"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
    LayoutElement { preferredHeight: 56 }
    VisitDateControl { dateText: date; timeText: time; dateButton: dateTap; timeButton: timeTap }
    SceneObject {
        objectName: "DateButton"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0.5, 1); sizeDelta: Qt.point(-6, 0); pivot: Qt.point(0, 0.5)
        Picture { id: dateFace; source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "white"; raycastTarget: true }
        Button { id: dateTap; targetGraphic: dateFace; pressedColor: "#DDE3EA" }
        SceneObject { anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(0, 0.5); pivot: Qt.point(0, 0.5); anchoredPosition: Qt.point(12, 0); sizeDelta: Qt.point(24, 24)
            TextElement { text: "event"; fontFamily: "Material Icons"; fontSize: 22; color: "#0074F2"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle } }
        SceneObject { objectName: "VisitDateText"; anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 0.5); anchoredPosition: Qt.point(44, 0); sizeDelta: Qt.point(-52, 0)
            TextElement { id: date; fontSize: 15; fontWeight: 600; color: "#0C2645"; overflow: TextElement.Ellipsis; verticalAlignment: TextElement.Middle } }
    }
    SceneObject {
        objectName: "TimeButton"
        anchorMin: Qt.point(0.5, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-6, 0); pivot: Qt.point(1, 0.5)
        Picture { id: timeFace; source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "white"; raycastTarget: true }
        Button { id: timeTap; targetGraphic: timeFace; pressedColor: "#DDE3EA" }
        SceneObject { anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(0, 0.5); pivot: Qt.point(0, 0.5); anchoredPosition: Qt.point(12, 0); sizeDelta: Qt.point(24, 24)
            TextElement { text: "schedule"; fontFamily: "Material Icons"; fontSize: 22; color: "#0074F2"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle } }
        SceneObject { objectName: "VisitTimeText"; anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 0.5); anchoredPosition: Qt.point(44, 0); sizeDelta: Qt.point(-52, 0)
            TextElement { id: time; fontSize: 15; fontWeight: 600; color: "#0C2645"; overflow: TextElement.Ellipsis; verticalAlignment: TextElement.Middle } }
    }
}
