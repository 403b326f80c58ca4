import Varnholm.Platform
import Varnholm.Controls

// A form's on/off field: a check box with its caption and the message under it.
SceneObject {
    objectName: "FormToggleField"
    sizeDelta: Qt.point(343, 64)
    LayoutElement { minHeight: 64; preferredHeight: 64 }

    FormToggleInputController { toggle: toggle; label: caption; errorView: error }

    SceneObject {
        objectName: "Row"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        sizeDelta: Qt.point(0, 44)
        Picture { id: hit; source: "controls/pixel"; color: "#00ffffff" }
        // Disabled, the box fades, so that it plainly takes no taps.
        Toggle {
            id: toggle; graphic: check; targetGraphic: box
            normalColor: "#ffffff"; pressedColor: "#c8d6e8"; disabledColor: "#59ffffff"
        }
        SceneObject {
            objectName: "Box"
            anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(0, 0.5); pivot: Qt.point(0, 0.5)
            sizeDelta: Qt.point(24, 24)
            Picture {
                id: box
                source: "controls/rounded-border"; drawMode: Picture.Sliced; color: "#0074f2"
                borderLeft: 6; borderRight: 6; borderTop: 6; borderBottom: 6; raycastTarget: false
            }
            TextElement {
                id: check
                text: "\ue5ca"; fontFamily: "Material Icons"; fontSize: 20; color: "#0074f2"
                horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle
                raycastTarget: false
            }
        }
        SceneObject {
            objectName: "Caption"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 0.5)
            anchoredPosition: Qt.point(36, 0); sizeDelta: Qt.point(-36, 0)
            TextElement {
                id: caption; fontFamily: "Inter"; fontSize: 15; color: "#0c2645"
                verticalAlignment: TextElement.Middle; wordWrap: true; raycastTarget: false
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
