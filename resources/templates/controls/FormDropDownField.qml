import Varnholm.Platform
import Varnholm.Controls

// A form's choice from a list: its caption, a bordered box that shows the choice and opens the
// list under itself, and the message under it.
SceneObject {
    objectName: "FormDropDownField"
    property alias controller: controller
    property alias dropDown: dropDown
    sizeDelta: Qt.point(343, 96)
    LayoutElement { minHeight: 96; preferredHeight: 96 }

    FormDropDownInputController { id: controller; selection: selection; label: caption; errorView: error; frame: frame }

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
            id: fill
            source: "controls/rounded-fill"; drawMode: Picture.Sliced
            borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12
        }
        Dropdown {
            id: dropDown
            targetGraphic: fill; normalColor: "#ffffff"; pressedColor: "#eef3fa"; disabledColor: "#f2f4f7"
            fadeDuration: 0.1
            caption: choice; list: list; itemTemplate: "controls/FormDropDownItem"
        }
        DropdownSelection { id: selection; dropdown: dropDown; initialTextKey: "Form.DropDown.Choose" }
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
            objectName: "Choice"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 0.5)
            anchoredPosition: Qt.point(16, 0); sizeDelta: Qt.point(-56, 0)
            TextElement {
                id: choice
                fontFamily: "Inter"; fontSize: 16; color: "#0c2645"
                verticalAlignment: TextElement.Middle; overflow: TextElement.Ellipsis; raycastTarget: false
            }
        }
        SceneObject {
            objectName: "Chevron"
            anchorMin: Qt.point(1, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(1, 0.5)
            anchoredPosition: Qt.point(-12, 0); sizeDelta: Qt.point(24, 24)
            TextElement {
                text: "\ue5cf"; fontFamily: "Material Icons"; fontSize: 24; color: "#0074f2"
                horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle
                raycastTarget: false
            }
        }
        // Opened, the list leaves the field for the top of the canvas and grows down from here.
        SceneObject {
            id: list
            objectName: "List"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 1)
            anchoredPosition: Qt.point(0, -4); sizeDelta: Qt.point(0, 8)
            Picture {
                source: "controls/rounded-fill"; drawMode: Picture.Sliced; color: "#ffffff"
                borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12
            }
            VerticalLayoutGroup {
                paddingLeft: 4; paddingRight: 4; paddingTop: 4; paddingBottom: 4
                childControlWidth: true; childControlHeight: false
                childForceExpandWidth: true; childForceExpandHeight: false
            }
            ContentSizeFitter { verticalFit: ContentSizeFitter.PreferredSize }
            SceneObject {
                objectName: "Outline"
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                LayoutElement { ignoreLayout: true }
                Picture {
                    source: "controls/rounded-border"; drawMode: Picture.Sliced; color: "#0074f2"
                    borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; raycastTarget: false
                }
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
