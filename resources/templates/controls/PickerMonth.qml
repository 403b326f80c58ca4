import Varnholm.Platform
import Varnholm.Controls

// One month: its name, the weekday initials and a row of seven days per week.
SceneObject {
    objectName: "Month"
    sizeDelta: Qt.point(343, 300)
    PickerMonth { monthLabel: label; weekRoot: weeks; weekdayHeaders: headers }
    VerticalLayoutGroup {
        childControlWidth: true; childControlHeight: true
        childForceExpandWidth: true; childForceExpandHeight: false
    }
    ContentSizeFitter { verticalFit: ContentSizeFitter.PreferredSize }

    SceneObject {
        objectName: "Label"
        sizeDelta: Qt.point(343, 44)
        LayoutElement { minHeight: 44; preferredHeight: 44 }
        TextElement {
            id: label
            fontFamily: "Inter"; fontWeight: 600; fontSize: 17; color: "#0c2645"
            verticalAlignment: TextElement.Middle; raycastTarget: false
        }
    }
    SceneObject {
        id: headers
        objectName: "Weekdays"
        sizeDelta: Qt.point(343, 24)
        LayoutElement { minHeight: 24; preferredHeight: 24 }
        HorizontalLayoutGroup {
            childControlWidth: true; childControlHeight: true
            childForceExpandWidth: true; childForceExpandHeight: true
        }
        SceneObject { TextElement { fontFamily: "Inter"; fontSize: 12; color: "#546378"; horizontalAlignment: TextElement.Center; raycastTarget: false } }
        SceneObject { TextElement { fontFamily: "Inter"; fontSize: 12; color: "#546378"; horizontalAlignment: TextElement.Center; raycastTarget: false } }
        SceneObject { TextElement { fontFamily: "Inter"; fontSize: 12; color: "#546378"; horizontalAlignment: TextElement.Center; raycastTarget: false } }
        SceneObject { TextElement { fontFamily: "Inter"; fontSize: 12; color: "#546378"; horizontalAlignment: TextElement.Center; raycastTarget: false } }
        SceneObject { TextElement { fontFamily: "Inter"; fontSize: 12; color: "#546378"; horizontalAlignment: TextElement.Center; raycastTarget: false } }
        SceneObject { TextElement { fontFamily: "Inter"; fontSize: 12; color: "#546378"; horizontalAlignment: TextElement.Center; raycastTarget: false } }
        SceneObject { TextElement { fontFamily: "Inter"; fontSize: 12; color: "#546378"; horizontalAlignment: TextElement.Center; raycastTarget: false } }
    }
    SceneObject {
        id: weeks
        objectName: "Weeks"
        sizeDelta: Qt.point(343, 0)
        VerticalLayoutGroup {
            spacing: 4
            childControlWidth: true; childControlHeight: true
            childForceExpandWidth: true; childForceExpandHeight: false
        }
        ContentSizeFitter { verticalFit: ContentSizeFitter.PreferredSize }
    }
}
