import Varnholm.Platform
import Varnholm.Controls
import Varnholm.Shell
import Varnholm.Payment

// One item of the checkout sheet: the item's icon, its title and detail rows, and a delete button
// at the top right when the item may go.
SceneObject {
    id: root
    objectName: "ShoppingCartItemControl"
    sizeDelta: Qt.point(343, 80)

    ShoppingCartItemControl {
        cardLayout: row
        iconHost: iconHost
        iconImage: icon
        content: content
        deleteImage: deleteObject
        deleteButton: deleteButton
        footerText: footer
    }
    HorizontalLayoutGroup {
        id: row
        spacing: 0
        childControlWidth: true; childControlHeight: true
        childForceExpandWidth: false; childForceExpandHeight: false
    }
    ContentSizeFitter { verticalFit: ContentSizeFitter.PreferredSize }

    SceneObject {
        id: iconHost
        objectName: "Icon"
        sizeDelta: Qt.point(64, 64)
        LayoutElement { minWidth: 64; preferredWidth: 64; minHeight: 64 }
        SceneObject {
            anchorMin: Qt.point(0.5, 1); anchorMax: Qt.point(0.5, 1); pivot: Qt.point(0.5, 1)
            anchoredPosition: Qt.point(0, -16); sizeDelta: Qt.point(32, 32)
            Picture { id: icon; preserveAspect: true; raycastTarget: false }
        }
    }
    SceneObject {
        objectName: "Rows"
        sizeDelta: Qt.point(279, 60)
        LayoutElement { flexibleWidth: 1 }
        ContentHostControl { id: content; resizeToChild: true }
    }
    SceneObject {
        id: deleteObject
        objectName: "Delete"
        anchorMin: Qt.point(1, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(1, 1)
        anchoredPosition: Qt.point(0, 0); sizeDelta: Qt.point(44, 44)
        LayoutElement { ignoreLayout: true }
        Button { id: deleteButton }
        Picture { color: "#00000000"; raycastTarget: true }
        TextElement {
            text: "\ue5cd"; fontFamily: "Material Icons"; fontSize: 20; color: "#5b6b80"
            horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false
        }
    }
    SceneObject {
        objectName: "Footer"
        active: false
        LayoutElement { ignoreLayout: true }
        TextElement { id: footer; fontFamily: "Inter"; fontSize: 12; color: "#5b6b80"; raycastTarget: false }
    }
}
