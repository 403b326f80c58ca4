import Varnholm.Platform
import Varnholm.Controls

// One week row of the calendar; the days are added to it.
SceneObject {
    objectName: "Week"
    sizeDelta: Qt.point(343, 44)
    LayoutElement { minHeight: 44; preferredHeight: 44 }
    HorizontalLayoutGroup {
        childControlWidth: true; childControlHeight: true
        childForceExpandWidth: true; childForceExpandHeight: true
    }
}
