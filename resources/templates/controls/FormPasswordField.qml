import Varnholm.Platform
import Varnholm.Controls

// A form's password field: its caption, a bordered box that shows dots and the message under it.
SceneObject {
    objectName: "FormPasswordField"
    property alias controller: controller
    property alias fieldId: controller.id
    property alias isRequired: controller.isRequired
    property alias caption: caption
    property alias validatePasswordFormat: controller.validatePasswordFormat
    property alias matchingInputField: controller.matchingInputField
    property alias input: input
    sizeDelta: Qt.point(343, 96)
    LayoutElement { minHeight: 96; preferredHeight: 96 }

    FormPasswordInputController { id: controller; inputField: input; label: caption; errorView: error; frame: frame }

    SceneObject {
        objectName: "Caption"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        sizeDelta: Qt.point(0, 20)
        TextElement { id: caption; fontFamily: "Inter"; fontWeight: 500; fontSize: 13; color: "#3b4a5e"; raycastTarget: false }
    }
    SceneObject {
        objectName: "Box"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, -24); sizeDelta: Qt.point(0, 48)
        Picture {
            source: "controls/rounded-fill"; drawMode: Picture.Sliced
            borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "#ffffff"
        }
        SceneObject {
            objectName: "Border"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
            Picture {
                id: frame
                source: "controls/rounded-border"; drawMode: Picture.Sliced; color: "#b8c2cf"
                borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; raycastTarget: false
            }
        }
        SceneObject {
            objectName: "Input"
            // The field's own 12-unit text margins bring the text to 16 units inside the box,
            // where the other form fields start theirs; the placeholder keeps the same margins.
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-8, -8)
            InputField { id: input; contentType: InputField.Password; fontSize: 16; textColor: "#0c2645"; placeholder: placeholder }
            SceneObject {
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-24, 0)
                TextElement { id: placeholder; fontFamily: "Inter"; fontSize: 16; color: "#8a97a8"; raycastTarget: false }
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
