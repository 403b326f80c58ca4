import Varnholm.Platform
import Varnholm.Controls
import Varnholm.Shell
import Varnholm.Payment

// A stored card: the brand drawing, the name, the masked number and the expiry; under them the
// default-card footer; in edit mode the rename and delete buttons and the name editor.
SceneObject {
    id: root
    objectName: "PaymentCardControl"
    anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
    sizeDelta: Qt.point(0, 126)

    PaymentCardControl {
        cardRect: root
        brandImage: brand
        nameText: name
        numberText: number
        expiryHeader: expiryHeader
        expiryText: expiry
        editButton: editButton
        deleteButton: deleteButton
        editorHost: editor
        footer: footer
        checkMark: checkMark
        defaultLabel: defaultLabel
        setAsDefaultButton: setDefault
        rowButton: rowButton
    }
    LayoutElement { minHeight: 126; preferredHeight: 126 }
    Picture {
        id: surface
        source: "controls/card-fill"; drawMode: Picture.Sliced; color: "#ffffff"
        borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12
    }
    Button { id: rowButton; targetGraphic: surface; disabledColor: "#ffffff" }

    SceneObject {
        objectName: "Brand"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 1)
        anchoredPosition: Qt.point(16, -20); sizeDelta: Qt.point(48, 32)
        Picture { id: brand; preserveAspect: true; raycastTarget: false }
    }
    SceneObject {
        id: nameObject
        objectName: "Name"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 1)
        anchoredPosition: Qt.point(80, -14); sizeDelta: Qt.point(-188, 24)
        TextElement {
            id: name
            fontFamily: "Inter"; fontWeight: 600; fontSize: 16; color: "#0c2645"
            verticalAlignment: TextElement.Middle; overflow: TextElement.Ellipsis; raycastTarget: false
        }
    }
    SceneObject {
        objectName: "Editor"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 1)
        anchoredPosition: Qt.point(76, -6); sizeDelta: Qt.point(-88, 44)
        ContentHostControl { id: editor; }
    }
    SceneObject {
        objectName: "Number"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 1)
        anchoredPosition: Qt.point(80, -42); sizeDelta: Qt.point(-224, 22)
        TextElement {
            id: number
            fontFamily: "Inter"; fontSize: 13; color: "#3b4a5e"; wordWrap: false
            verticalAlignment: TextElement.Middle; overflow: TextElement.Ellipsis; raycastTarget: false
        }
    }
    SceneObject {
        objectName: "Expiry"
        anchorMin: Qt.point(1, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(1, 1)
        anchoredPosition: Qt.point(-16, -42); sizeDelta: Qt.point(52, 22)
        TextElement {
            id: expiry
            fontFamily: "Inter"; fontWeight: 500; fontSize: 14; color: "#0c2645"
            horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle; raycastTarget: false
        }
    }
    SceneObject {
        id: expiryHeader
        objectName: "ExpiryHeader"
        anchorMin: Qt.point(1, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(1, 1)
        anchoredPosition: Qt.point(-72, -43); sizeDelta: Qt.point(72, 20)
        TextElement {
            id: expiryHeaderText
            fontFamily: "Inter"; fontSize: 12; color: "#5b6b80"
            horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle; raycastTarget: false
        }
        LocalizedTextLabel { localizedKey: "MyCards.ExpiryHeader"; textObject: expiryHeaderText }
    }
    SceneObject {
        objectName: "EditButton"
        anchorMin: Qt.point(1, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(1, 1)
        anchoredPosition: Qt.point(-72, -6); sizeDelta: Qt.point(44, 44)
        Button { id: editButton }
        Picture { color: "#00000000"; raycastTarget: true }
        TextElement {
            text: "\ue3c9"; fontFamily: "Material Icons"; fontSize: 22; color: "#0074f2"
            horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false
        }
    }
    SceneObject {
        objectName: "DeleteButton"
        anchorMin: Qt.point(1, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(1, 1)
        anchoredPosition: Qt.point(-28, -6); sizeDelta: Qt.point(44, 44)
        Button { id: deleteButton }
        Picture { color: "#00000000"; raycastTarget: true }
        TextElement {
            text: "\ue872"; fontFamily: "Material Icons"; fontSize: 22; color: "#c62828"
            horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false
        }
    }

    SceneObject {
        id: footer
        objectName: "Footer"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0)
        sizeDelta: Qt.point(0, 46)
        SceneObject {
            objectName: "Rule"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
            sizeDelta: Qt.point(-32, 1)
            Picture { color: "#e3e8ef"; raycastTarget: false }
        }
        SceneObject {
            id: checkMark
            objectName: "CheckMark"
            anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(0, 0.5); pivot: Qt.point(0, 0.5)
            anchoredPosition: Qt.point(16, 0); sizeDelta: Qt.point(24, 24)
            TextElement {
                text: "\ue86c"; fontFamily: "Material Icons"; fontSize: 20; color: "#1e8e3e"
                horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false
            }
        }
        SceneObject {
            id: defaultLabel
            objectName: "DefaultLabel"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 0.5)
            anchoredPosition: Qt.point(48, 0); sizeDelta: Qt.point(-64, 0)
            TextElement {
                id: defaultText
                fontFamily: "Inter"; fontWeight: 500; fontSize: 14; color: "#1e8e3e"
                verticalAlignment: TextElement.Middle; raycastTarget: false
            }
            LocalizedTextLabel { localizedKey: "MyCards.DefaultCard"; textObject: defaultText }
        }
        SceneObject {
            objectName: "SetAsDefault"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
            Button { id: setDefault }
            Picture { color: "#00000000"; raycastTarget: true }
            SceneObject {
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 0.5)
                anchoredPosition: Qt.point(16, 0); sizeDelta: Qt.point(-32, 0)
                TextElement {
                    id: setDefaultText
                    fontFamily: "Inter"; fontWeight: 600; fontSize: 14; color: "#0074f2"
                    verticalAlignment: TextElement.Middle; raycastTarget: false
                }
                LocalizedTextLabel { localizedKey: "MyCards.SetAsDefault"; textObject: setDefaultText }
            }
        }
    }
}
