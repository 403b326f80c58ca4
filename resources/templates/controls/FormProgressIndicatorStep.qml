import Varnholm.Platform
import Varnholm.Controls

// A step mark between the first and the last one: a ring ahead, a filled dot once reached.
SceneObject {
    objectName: "Step"
    sizeDelta: Qt.point(16, 16)
    FormProgressIndicatorStepController { outline: stepOutline; fill: stepFill; id: step }
    SceneObject {
        id: stepOutline
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        Picture { source: "controls/circle"; color: "#dde4ee"; raycastTarget: false }
        SceneObject {
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-6, -6)
            Picture { source: "controls/circle"; color: "#ffffff"; raycastTarget: false }
        }
    }
    SceneObject {
        id: stepFill
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        active: false
        Picture { source: "controls/circle"; color: "#0074f2"; raycastTarget: false }
    }
}
