import Varnholm.Platform
import Varnholm.Controls

// A 56-unit text field: a floating label, the typed text, a border that turns blue with focus,
// a validity bar on the left and a message under the field.
SceneObject {
    id: root
    objectName: "InputFieldControl"
    anchorMin: Qt.point(0, 1); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 1)
    anchoredPosition: Qt.point(16, -16)
    sizeDelta: Qt.point(343, 56)

    InputFieldControl {
        controlRect: root; labelContainer: labelContainer; label: label; input: input
        border: border; readOnlyBackground: readOnly; indicator: indicator
        validationMessage: message; buttonArea: buttonArea
        staticIcon: staticIcon; iconButtonHost: iconButton
    }
    LayoutElement { minHeight: 56; preferredHeight: 56 }

    SceneObject {
        objectName: "ReadOnlyBackground"
        active: false
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        Picture {
            id: readOnly; source: "controls/rounded-fill"; drawMode: Picture.Sliced
            borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; raycastTarget: false
        }
    }
    SceneObject {
        objectName: "Border"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        Picture {
            id: border; source: "controls/rounded-border"; drawMode: Picture.Sliced; color: "#b8c2cf"
            borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; raycastTarget: false
        }
    }
    SceneObject {
        objectName: "Indicator"
        active: false
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 0.5)
        anchoredPosition: Qt.point(0, 0); sizeDelta: Qt.point(4, -16)
        Picture { id: indicator; source: "controls/rounded-fill"; raycastTarget: false }
    }
    SceneObject {
        id: labelContainer
        objectName: "Label"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-32, 0)
        TextElement {
            id: label; fontFamily: "Inter"; fontSize: 16; color: "#546378"
            verticalAlignment: TextElement.Middle; raycastTarget: false
        }
    }
    SceneObject {
        objectName: "Input"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 0)
        anchoredPosition: Qt.point(-34, 4); sizeDelta: Qt.point(-76, -24)
        InputField { id: input; fontSize: 16; textColor: "#0c2645" }
    }
    SceneObject {
        objectName: "ButtonArea"
        anchorMin: Qt.point(1, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(1, 0.5)
        anchoredPosition: Qt.point(-8, 0); sizeDelta: Qt.point(44, 44)
        ContentHostControl { id: buttonArea }
    }
    SceneObject {
        objectName: "Icon"
        active: false
        anchorMin: Qt.point(1, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(1, 0.5)
        anchoredPosition: Qt.point(-18, 0); sizeDelta: Qt.point(24, 24)
        Picture { id: staticIcon; color: "#546378"; preserveAspect: true; raycastTarget: false }
    }
    SceneObject {
        objectName: "IconButton"
        active: false
        anchorMin: Qt.point(1, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(1, 0.5)
        anchoredPosition: Qt.point(-8, 0); sizeDelta: Qt.point(44, 44)
        ContentHostControl { id: iconButton }
    }
    SceneObject {
        objectName: "ValidationMessage"
        active: false
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, -4); sizeDelta: Qt.point(-32, 18)
        TextElement { id: message; fontFamily: "Inter"; fontSize: 12; wordWrap: true; raycastTarget: false }
    }
}
