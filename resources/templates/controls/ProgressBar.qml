import Varnholm.Platform
import Varnholm.Controls

// A 4-unit bar across its parent's top; a 120-unit blue part slides over it while a page loads.
// A screen that places the bar elsewhere sets its rectangle, and may narrow the sliding part.
SceneObject {
    id: root
    objectName: "ProgressBar"
    property alias progress: progress
    property alias slideWidth: slider.sizeDelta
    anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
    sizeDelta: Qt.point(0, 4)

    ProgressBar { id: progress; barRect: root; background: track; progressRect: slider }
    RectMask {}
    Picture { id: track; source: "controls/pixel"; color: "#ffffff"; raycastTarget: false }
    SceneObject {
        id: slider
        objectName: "Slider"
        active: false
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 0.5)
        sizeDelta: Qt.point(120, 0)
        Picture { source: "controls/pixel"; color: "#0074f2"; raycastTarget: false }
    }
}
