import Varnholm.Platform
import Varnholm.Controls

// The months one under another in a scrolling column.
SceneObject {
    objectName: "Calendar"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)

    CalendarPickerControl { monthContainer: months }
    RectMask {}
    Picture { source: "controls/pixel"; color: "#ffffff" }
    ScrollRect { content: months; horizontal: false }

    SceneObject {
        id: months
        objectName: "Months"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        sizeDelta: Qt.point(0, 0)
        VerticalLayoutGroup {
            paddingLeft: 16; paddingRight: 16; paddingBottom: 16
            spacing: 8
            childControlWidth: true; childControlHeight: true
            childForceExpandWidth: true; childForceExpandHeight: false
        }
        ContentSizeFitter { verticalFit: ContentSizeFitter.PreferredSize }
    }
}
