import Varnholm.Platform
import Varnholm.Controls

// A 56-unit footer row: "3 products" on the left, the price in bold on the right.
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
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0.6, 1); pivot: Qt.point(0, 0.5); sizeDelta: Qt.point(-16, 0)
        anchoredPosition: Qt.point(16, 0)
        HorizontalLayoutGroup {
            spacing: 6; childAlignment: LayoutGroup.MiddleLeft
            childControlWidth: false; childControlHeight: false; childForceExpandWidth: false; childForceExpandHeight: false
        }
        SceneObject {
            sizeDelta: Qt.point(30, 24)
            TextElement { id: amount; fontFamily: "Inter"; fontWeight: 600; fontSize: 16; color: "#0c2645"; verticalAlignment: TextElement.Middle }
            ContentSizeFitter { horizontalFit: ContentSizeFitter.PreferredSize }
        }
        SceneObject {
            sizeDelta: Qt.point(120, 24)
            TextElement { id: amountType; fontFamily: "Inter"; fontSize: 16; color: "#4a5a6e"; verticalAlignment: TextElement.Middle }
            ContentSizeFitter { horizontalFit: ContentSizeFitter.PreferredSize }
        }
    }
    SceneObject {
        id: right
        objectName: "Right"
        anchorMin: Qt.point(0.4, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(1, 0.5); sizeDelta: Qt.point(-16, 0)
        anchoredPosition: Qt.point(-16, 0)
        TextElement {
            id: price; fontFamily: "Inter"; fontWeight: 700; fontSize: 18; color: "#0c2645"
            horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle
        }
    }
}
