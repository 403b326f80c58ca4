import Varnholm.Platform
import Varnholm.Controls

// The step bar of a long form: a track that fills, a dot per step and the step's name below.
SceneObject {
    objectName: "FormProgressIndicator"
    sizeDelta: Qt.point(343, 56)
    LayoutElement { minHeight: 56; preferredHeight: 56 }

    FormProgressIndicator { fill: fill; startStep: start; endStep: end; stepLabel: label }

    SceneObject {
        objectName: "Track"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 0.5)
        anchoredPosition: Qt.point(0, -16); sizeDelta: Qt.point(-16, 4)
        Picture { source: "controls/pixel"; color: "#dde4ee"; raycastTarget: false }
        Picture {
            id: fill
            source: "controls/pixel"; color: "#0074f2"; raycastTarget: false
            drawMode: Picture.Filled; fillMethod: Picture.Horizontal; fillAmount: 0
        }
    }
    SceneObject {
        objectName: "Marks"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 0.5)
        anchoredPosition: Qt.point(0, -16); sizeDelta: Qt.point(0, 16)
        HorizontalLayoutGroup {
            // The indicator sets the spacing that spreads the marks from end to end.
            childControlWidth: false; childControlHeight: false
            childForceExpandWidth: false; childForceExpandHeight: false
        }
        SceneObject {
            objectName: "StartStep"
            sizeDelta: Qt.point(16, 16)
            FormProgressIndicatorStepController { outline: startOutline; fill: startFill; id: start }
            SceneObject {
                id: startOutline
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                Picture { source: "controls/circle"; color: "#dde4ee"; raycastTarget: false }
                SceneObject {
                    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-6, -6)
                    Picture { source: "controls/circle"; color: "#ffffff"; raycastTarget: false }
                }
            }
            SceneObject {
                id: startFill
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                active: false
                Picture { source: "controls/circle"; color: "#0074f2"; raycastTarget: false }
            }
        }
        SceneObject {
            objectName: "EndStep"
            sizeDelta: Qt.point(16, 16)
            FormProgressIndicatorStepController { outline: endOutline; fill: endFill; id: end }
            SceneObject {
                id: endOutline
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                Picture { source: "controls/circle"; color: "#dde4ee"; raycastTarget: false }
                SceneObject {
                    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-6, -6)
                    Picture { source: "controls/circle"; color: "#ffffff"; raycastTarget: false }
                }
            }
            SceneObject {
                id: endFill
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                active: false
                Picture { source: "controls/circle"; color: "#0074f2"; raycastTarget: false }
            }
        }
    }
    SceneObject {
        // Starts at the form's margin; the indicator moves it under each step's mark.
        objectName: "StepLabel"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0, 0); pivot: Qt.point(0, 0)
        anchoredPosition: Qt.point(0, 4); sizeDelta: Qt.point(120, 20)
        TextElement {
            id: label
            fontFamily: "Inter"; fontWeight: 600; fontSize: 12; color: "#0c2645"
            horizontalAlignment: TextElement.Left; raycastTarget: false
        }
    }
}
