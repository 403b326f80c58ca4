import QtQuick
import Varnholm.Platform
import Varnholm.Shell

// One of the reservation's date and time fields: two tappable lines under their headers.
SceneObject {
    property alias dateHeader: dateHeaderLabel
    property alias timeHeader: timeHeaderLabel
    property alias date: dateText
    property alias time: timeText
    property alias dateButton: dateTap
    property alias timeButton: timeTap
    property alias glyph: icon.text

    SceneObject {
        objectName: "Icon"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 1)
        anchoredPosition: Qt.point(16, -14); sizeDelta: Qt.point(24, 24)
        TextElement { id: icon; fontFamily: "Material Icons"; fontSize: 20; color: "#0074F2"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false }
    }
    SceneObject {
        objectName: "Date"
        anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        Picture { id: dateFace; color: "#00FFFFFF"; raycastTarget: true }
        Button { id: dateTap; targetGraphic: dateFace; pressedColor: "#110074F2" }
        SceneObject {
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 1)
            anchoredPosition: Qt.point(44, -10); sizeDelta: Qt.point(-52, 16)
            TextElement { id: dateHeaderText; fontSize: 12; color: "#5B6B7F"; verticalAlignment: TextElement.Middle; overflow: TextElement.Ellipsis; raycastTarget: false }
            LocalizedTextLabel { id: dateHeaderLabel; textObject: dateHeaderText }
        }
        SceneObject {
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0, 0)
            anchoredPosition: Qt.point(44, 4); sizeDelta: Qt.point(-52, 24)
            TextElement { id: dateText; fontSize: 16; fontWeight: 600; color: "#0C2645"; verticalAlignment: TextElement.Middle; raycastTarget: false }
        }
    }
    SceneObject {
        objectName: "Time"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0.5); sizeDelta: Qt.point(0, 0)
        Picture { id: timeFace; color: "#00FFFFFF"; raycastTarget: true }
        Button { id: timeTap; targetGraphic: timeFace; pressedColor: "#110074F2" }
        SceneObject {
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 1)
            anchoredPosition: Qt.point(44, -4); sizeDelta: Qt.point(-52, 16)
            TextElement { id: timeHeaderText; fontSize: 12; color: "#5B6B7F"; verticalAlignment: TextElement.Middle; overflow: TextElement.Ellipsis; raycastTarget: false }
            LocalizedTextLabel { id: timeHeaderLabel; textObject: timeHeaderText }
        }
        SceneObject {
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0, 0)
            anchoredPosition: Qt.point(44, 10); sizeDelta: Qt.point(-52, 24)
            TextElement { id: timeText; fontSize: 16; fontWeight: 600; color: "#0C2645"; verticalAlignment: TextElement.Middle; raycastTarget: false }
        }
    }
}
