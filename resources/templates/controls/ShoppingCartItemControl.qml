import Varnholm.Platform
import Varnholm.Controls
import Varnholm.Payment

// One item of the checkout sheet on a white card: the item's icon at the left, its title and
// detail rows, and a delete button at the top right when the item may go. The card is as high
// as its rows.
SceneObject {
    id: root
    objectName: "ShoppingCartItemControl"
    anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
    sizeDelta: Qt.point(0, 72)

    ShoppingCartItemControl {
        cardRect: root
        cardElement: element
        rowsRect: rows
        iconHost: iconHost
        iconImage: icon
        content: content
        deleteImage: deleteObject
        deleteButton: deleteButton
        footerText: footer
    }
    LayoutElement { id: element; minHeight: 72; preferredHeight: 72 }
    Picture {
        source: "controls/card-fill"; drawMode: Picture.Sliced; raycastTarget: false
        borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12
    }

    SceneObject {
        id: iconHost
        objectName: "Icon"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 1)
        anchoredPosition: Qt.point(16, -16); sizeDelta: Qt.point(32, 32)
        Picture { id: icon; preserveAspect: true; raycastTarget: false }
    }
    SceneObject {
        id: rows
        objectName: "Rows"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 1)
        anchoredPosition: Qt.point(16, 0); sizeDelta: Qt.point(-16, 60)
        ContentHostControl { id: content }
    }
    SceneObject {
        id: deleteObject
        objectName: "DeleteItemButton"
        anchorMin: Qt.point(1, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(1, 1)
        anchoredPosition: Qt.point(0, 0); sizeDelta: Qt.point(44, 44)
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
        TextElement { id: footer; fontFamily: "Inter"; fontSize: 12; color: "#5b6b80"; raycastTarget: false }
    }
}
