import QtQuick
import Varnholm.Platform
import Varnholm.Shopping

// One product of a store: picture on the left, name and details, the price on the right with the
// price before the discount and the discount badge.
SceneObject {
    objectName: "ProductRow"
    sizeDelta: Qt.point(343, 96)
    LayoutElement { preferredHeight: 96 }
    ProductListItemView { nameText: name; detailsText: details; priceText: price; originalPriceText: original; discountBadge: badge; discountText: badgeText; picture: productPicture; defaultPicture: "shopping/store-default" }
    Picture { id: face; source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "white"; raycastTarget: true }
    Button { targetGraphic: face; pressedColor: "#DDE3EA" }
    SceneObject {
        objectName: "Picture"
        anchorMin: Qt.point(0, 0.5)
        anchorMax: Qt.point(0, 0.5)
        pivot: Qt.point(0, 0.5)
        anchoredPosition: Qt.point(12, 0)
        sizeDelta: Qt.point(72, 72)
        Picture { id: productPicture; preserveAspect: true }
    }
    SceneObject {
        objectName: "Name"
        anchorMin: Qt.point(0, 1)
        anchorMax: Qt.point(1, 1)
        pivot: Qt.point(0, 1)
        anchoredPosition: Qt.point(96, -14)
        sizeDelta: Qt.point(-188, 40)
        TextElement { id: name; fontSize: 15; lineSpacing: 4; fontWeight: 600; color: "#0C2645"; wordWrap: true; overflow: TextElement.Ellipsis; verticalAlignment: TextElement.Top }
    }
    SceneObject {
        objectName: "Details"
        anchorMin: Qt.point(0, 0)
        anchorMax: Qt.point(1, 0)
        pivot: Qt.point(0, 0)
        anchoredPosition: Qt.point(96, 12)
        sizeDelta: Qt.point(-188, 34)
        TextElement { id: details; fontSize: 13; lineSpacing: 4; color: "#4A5B70"; wordWrap: true; overflow: TextElement.Ellipsis; verticalAlignment: TextElement.Bottom }
    }
    SceneObject {
        objectName: "Price"
        anchorMin: Qt.point(1, 1)
        anchorMax: Qt.point(1, 1)
        pivot: Qt.point(1, 1)
        anchoredPosition: Qt.point(-12, -14)
        sizeDelta: Qt.point(80, 22)
        TextElement { id: price; fontSize: 16; fontWeight: 700; color: "#0C2645"; horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle }
    }
    SceneObject {
        objectName: "OriginalPrice"
        anchorMin: Qt.point(1, 1)
        anchorMax: Qt.point(1, 1)
        pivot: Qt.point(1, 1)
        anchoredPosition: Qt.point(-12, -38)
        sizeDelta: Qt.point(80, 18)
        TextElement { id: original; fontSize: 13; fontStyles: TextElement.Strikethrough; color: "#6B7A8C"; horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle }
    }
    SceneObject {
        id: badge
        objectName: "DiscountBadge"
        anchorMin: Qt.point(1, 0)
        anchorMax: Qt.point(1, 0)
        pivot: Qt.point(1, 0)
        anchoredPosition: Qt.point(-12, 12)
        sizeDelta: Qt.point(72, 22)
        Picture { source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "#C0392B" }
        SceneObject {
            anchorMin: Qt.point(0, 0)
            anchorMax: Qt.point(1, 1)
            sizeDelta: Qt.point(-8, 0)
            TextElement { id: badgeText; fontSize: 12; fontWeight: 700; color: "white"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; overflow: TextElement.Ellipsis }
        }
    }
}
