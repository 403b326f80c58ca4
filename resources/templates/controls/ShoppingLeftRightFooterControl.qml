import Varnholm.Platform
import Varnholm.Controls

// The count and the total of a footer, one above the other: "3 products" over the price in bold.
SceneObject {
    id: root
    objectName: "ShoppingLeftRightFooterControl"
    anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
    sizeDelta: Qt.point(0, 56)

    ShoppingLeftRightFooterControl {
        leftSide: left; rightSide: right; priceText: price; amountText: amount; amountTypeText: amountType
    }
    LayoutElement { minHeight: 56; preferredHeight: 56 }
    SceneObject {
        id: left
        objectName: "Left"
        anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 0); sizeDelta: Qt.point(-32, -2)
        anchoredPosition: Qt.point(16, 2)
        HorizontalLayoutGroup {
            spacing: 5; childAlignment: LayoutGroup.LowerLeft
            childControlWidth: false; childControlHeight: false; childForceExpandWidth: false; childForceExpandHeight: false
        }
        SceneObject {
            objectName: "FooterAmount"
            sizeDelta: Qt.point(30, 22)
            TextElement { id: amount; fontFamily: "Inter"; fontWeight: 600; fontSize: 15; color: "#0c2645"; verticalAlignment: TextElement.Middle }
            ContentSizeFitter { horizontalFit: ContentSizeFitter.PreferredSize }
        }
        SceneObject {
            objectName: "FooterAmountType"
            sizeDelta: Qt.point(120, 22)
            TextElement { id: amountType; fontFamily: "Inter"; fontSize: 15; color: "#4a5a6e"; verticalAlignment: TextElement.Middle; overflow: TextElement.Ellipsis }
            ContentSizeFitter { horizontalFit: ContentSizeFitter.PreferredSize }
        }
    }
    SceneObject {
        id: right
        objectName: "FooterPrice"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(0, 1); sizeDelta: Qt.point(-32, 2)
        anchoredPosition: Qt.point(16, 2)
        TextElement {
            id: price; fontFamily: "Inter"; fontWeight: 700; fontSize: 18; color: "#0c2645"
            verticalAlignment: TextElement.Middle; overflow: TextElement.Ellipsis
        }
    }
}
