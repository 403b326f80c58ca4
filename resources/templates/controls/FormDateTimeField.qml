import Varnholm.Platform
import Varnholm.Controls

// A form's date and time: day, hour and minute wheels under the caption, the month over the days.
SceneObject {
    objectName: "FormDateTimeField"
    sizeDelta: Qt.point(343, 176)
    LayoutElement { minHeight: 176; preferredHeight: 176 }

    FormDateTimeInputController {
        dateScroller: days; hourScroller: hours; minuteScroller: minutes
        label: caption; errorView: error
    }

    SceneObject {
        objectName: "Caption"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        sizeDelta: Qt.point(0, 20)
        TextElement { id: caption; fontFamily: "Inter"; fontWeight: 500; fontSize: 13; color: "#3b4a5e"; raycastTarget: false }
    }
    SceneObject {
        objectName: "Wheels"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, -24); sizeDelta: Qt.point(0, 128)
        Picture {
            source: "controls/rounded-border"; drawMode: Picture.Sliced; color: "#b8c2cf"
            borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12
        }
        SceneObject {
            objectName: "SelectionBand"
            anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(1, 0.5); sizeDelta: Qt.point(-16, 36)
            Picture {
                source: "controls/rounded-fill"; drawMode: Picture.Sliced
                borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12
                color: "#eef3fa"; raycastTarget: false
            }
        }
        SceneObject {
            objectName: "Month"
            anchorMin: Qt.point(0.14, 0.5); anchorMax: Qt.point(0.14, 0.5); sizeDelta: Qt.point(64, 36)
            TextElement {
                id: month
                fontFamily: "Inter"; fontWeight: 600; fontSize: 14; color: "#0074f2"
                horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle
                raycastTarget: false
            }
        }
        SceneObject {
            objectName: "Days"
            anchorMin: Qt.point(0.36, 0); anchorMax: Qt.point(0.36, 1); pivot: Qt.point(0.5, 0.5)
            sizeDelta: Qt.point(64, 0)
            RectMask {}
            Picture { source: "controls/pixel"; color: "#00ffffff" }
            ScrollRect { content: daysContent; horizontal: false }
            RecyclingList { id: daysList }
            DateScroller {
                id: days
                list: daysList; cellSize: 36; fontSize: 20
                selectedColor: "#0c2645"; color: "#9fb3c8"
                monthLabel: month
            }
            SceneObject {
                id: daysContent
                objectName: "Content"
                anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
                sizeDelta: Qt.point(0, 0)
            }
        }
        SceneObject {
            objectName: "Hours"
            anchorMin: Qt.point(0.62, 0); anchorMax: Qt.point(0.62, 1); pivot: Qt.point(0.5, 0.5)
            sizeDelta: Qt.point(64, 0)
            RectMask {}
            Picture { source: "controls/pixel"; color: "#00ffffff" }
            ScrollRect { content: hoursContent; horizontal: false }
            RecyclingList { id: hoursList }
            NumberScrollerView {
                id: hours
                list: hoursList; cellSize: 36; fontSize: 20
                selectedColor: "#0c2645"; color: "#9fb3c8"
            }
            SceneObject {
                id: hoursContent
                objectName: "Content"
                anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
                sizeDelta: Qt.point(0, 0)
            }
        }
        SceneObject {
            objectName: "Minutes"
            anchorMin: Qt.point(0.84, 0); anchorMax: Qt.point(0.84, 1); pivot: Qt.point(0.5, 0.5)
            sizeDelta: Qt.point(64, 0)
            RectMask {}
            Picture { source: "controls/pixel"; color: "#00ffffff" }
            ScrollRect { content: minutesContent; horizontal: false }
            RecyclingList { id: minutesList }
            NumberScrollerView {
                id: minutes
                list: minutesList; cellSize: 36; fontSize: 20
                selectedColor: "#0c2645"; color: "#9fb3c8"
            }
            SceneObject {
                id: minutesContent
                objectName: "Content"
                anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
                sizeDelta: Qt.point(0, 0)
            }
        }
    }
    SceneObject {
        objectName: "Error"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0)
        sizeDelta: Qt.point(0, 20)
        FormFieldErrorView { id: error; textContainer: errorContainer; errorText: errorText }
        SceneObject {
            id: errorContainer
            objectName: "ErrorText"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
            active: false
            TextElement {
                id: errorText
                fontFamily: "Inter"; fontSize: 12; color: "#c8102e"
                verticalAlignment: TextElement.Middle; raycastTarget: false
            }
        }
    }
}
