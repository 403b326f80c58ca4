import QtQuick
import Varnholm.Platform
import Varnholm.Shopping

// One product line of a receipt: picture, quantity and name with details, the price at the right.
SceneObject {
    objectName: "ReceiptProductLine"
    sizeDelta: Qt.point(311, 64)
    LayoutElement { preferredHeight: 64 }
    ReceiptProductItemView {
        numberOfItemsText: quantity; productNameText: name; productDetailsText: details
        productPriceText: price; originalPriceText: original
        productPicture: productPicture; productImageContainer: pictureBox; defaultPicture: "shopping/store-default"
    }
    SceneObject { id: pictureBox; objectName: "Picture"; anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(0, 0.5); pivot: Qt.point(0, 0.5); sizeDelta: Qt.point(48, 48)
        Picture { id: productPicture; preserveAspect: true } }
    SceneObject { objectName: "Quantity"; anchorMin: Qt.point(0, 1); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 1); anchoredPosition: Qt.point(58, -10); sizeDelta: Qt.point(30, 22)
        TextElement { id: quantity; fontSize: 15; fontWeight: 700; color: "#0074F2"; verticalAlignment: TextElement.Middle } }
    SceneObject { objectName: "Name"; anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 1); anchoredPosition: Qt.point(88, -10); sizeDelta: Qt.point(-170, 22)
        TextElement { id: name; fontSize: 15; fontWeight: 600; color: "#0C2645"; overflow: TextElement.Ellipsis; verticalAlignment: TextElement.Middle } }
    SceneObject { objectName: "Details"; anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0, 0); anchoredPosition: Qt.point(88, 10); sizeDelta: Qt.point(-170, 20)
        TextElement { id: details; fontSize: 13; color: "#4A5B70"; overflow: TextElement.Ellipsis; verticalAlignment: TextElement.Middle } }
    SceneObject { objectName: "Price"; anchorMin: Qt.point(1, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(1, 1); anchoredPosition: Qt.point(0, -10); sizeDelta: Qt.point(80, 22)
        TextElement { id: price; fontSize: 15; fontWeight: 700; color: "#0C2645"; horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle } }
    SceneObject { objectName: "OriginalPrice"; anchorMin: Qt.point(1, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(1, 0); anchoredPosition: Qt.point(0, 10); sizeDelta: Qt.point(80, 18)
        TextElement { id: original; fontSize: 12; fontStyles: TextElement.Strikethrough; color: "#6B7A8C"; horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle } }
}
