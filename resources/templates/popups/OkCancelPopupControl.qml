import Varnholm.Platform
import Varnholm.Controls

// A bottom sheet: a coloured header with Cancel, the title and Done over a hosted picker.
SceneObject {
    objectName: "OkCancelPopup"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)

    OkCancelPopupControl {
        rectTransform: sheet
        titleText: titleLabel
        cancelText: cancelLabel
        acceptText: acceptLabel
        cancelButton: cancelButton
        acceptButton: acceptButton
        content: content
        headerColor: headerColor
        titleColor: titleColor
        cancelButtonColor: cancelColor
        acceptButtonColor: acceptColor
    }
    Picture { source: "controls/pixel"; color: "#800c2645" }

    SceneObject {
        id: sheet
        objectName: "Sheet"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0)
        sizeDelta: Qt.point(0, 260)
        Picture { source: "controls/pixel"; color: "#ffffff" }

        SceneObject {
            objectName: "Header"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
            sizeDelta: Qt.point(0, 52)
            Picture { id: header; source: "controls/pixel"; color: "#0c2645" }
            ColorDefinitionHelper { id: headerColor; target: header }

            SceneObject {
                objectName: "Cancel"
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 0.5)
                anchoredPosition: Qt.point(8, 0); sizeDelta: Qt.point(96, 0)
                Picture { id: cancelHit; source: "controls/pixel"; color: "#00ffffff" }
                Button { id: cancelButton; targetGraphic: cancelHit }
                SceneObject {
                    objectName: "Text"
                    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-16, 0)
                    TextElement {
                        id: cancelTextElement
                        fontFamily: "Inter"; fontSize: 16; color: "#ffffff"
                        verticalAlignment: TextElement.Middle; raycastTarget: false
                    }
                    LocalizedTextLabel { id: cancelLabel; localizedKey: ""; textObject: cancelTextElement }
                    ColorDefinitionHelper { id: cancelColor; target: cancelTextElement }
                }
            }
            SceneObject {
                objectName: "Title"
                anchorMin: Qt.point(0.5, 0); anchorMax: Qt.point(0.5, 1); sizeDelta: Qt.point(160, 0)
                TextElement {
                    id: titleTextElement
                    fontFamily: "Inter"; fontWeight: 600; fontSize: 17; color: "#ffffff"
                    horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle
                    raycastTarget: false
                }
                LocalizedTextLabel { id: titleLabel; localizedKey: ""; textObject: titleTextElement }
                ColorDefinitionHelper { id: titleColor; target: titleTextElement }
            }
            SceneObject {
                objectName: "Accept"
                anchorMin: Qt.point(1, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(1, 0.5)
                anchoredPosition: Qt.point(-8, 0); sizeDelta: Qt.point(96, 0)
                Picture { id: acceptHit; source: "controls/pixel"; color: "#00ffffff" }
                Button { id: acceptButton; targetGraphic: acceptHit }
                SceneObject {
                    objectName: "Text"
                    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-16, 0)
                    TextElement {
                        id: acceptTextElement
                        fontFamily: "Inter"; fontWeight: 600; fontSize: 16; color: "#ffffff"
                        horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle
                        raycastTarget: false
                    }
                    LocalizedTextLabel { id: acceptLabel; localizedKey: ""; textObject: acceptTextElement }
                    ColorDefinitionHelper { id: acceptColor; target: acceptTextElement }
                }
            }
        }
        SceneObject {
            objectName: "Content"
            // 60 units under the header's top edge, 16 above the sheet's bottom.
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1)
            anchoredPosition: Qt.point(0, -22); sizeDelta: Qt.point(0, -76)
            ContentHostControl { id: content }
        }
    }
}
