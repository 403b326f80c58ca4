import QtQuick
import Varnholm.Platform
import Varnholm.Controls
import Varnholm.Shell
import Varnholm.Shopping

// The page of one product: its picture at the top, the item tab and the tab of the store's kind,
// and the footer with the price, the quantity and the add-to-bag button. The box flies to the bag.
SceneObject {
    objectName: "ProductPresenter"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)

    CanvasGroup {}
    ProductPresenter {
        analyticsName: "Product"
        tabBarParent: tabs
        itemTab: itemContent; cncTab: cncContent; toGoTab: toGoContent; loungeTab: loungeContent
        nameText: name; detailsText: details; descriptionText: description
        picture: productPicture; defaultPicture: "shopping/store-default"
        discountBadge: badge; discountText: badgeText; eightHoursPicture: eightHours
        priceText: price; originalPriceText: original; addButton: addTap; quantitySelector: selector
        normalContent: addNormal; addedContent: addAdded; box: flyingBox
    }
    Picture { color: "#F2F4F7"; raycastTarget: true }

    SceneObject {
        objectName: "Picture"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); sizeDelta: Qt.point(0, 240)
        Picture { color: "white" }
        SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-32, -32)
            Picture { id: productPicture; preserveAspect: true } }
        SceneObject {
            id: badge
            objectName: "DiscountBadge"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0, 0); pivot: Qt.point(0, 0)
            anchoredPosition: Qt.point(16, 12); sizeDelta: Qt.point(88, 26)
            Picture { source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "#C0392B" }
            SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-8, 0)
                TextElement { id: badgeText; fontSize: 13; fontWeight: 700; color: "white"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; overflow: TextElement.Ellipsis } }
        }
    }

    // The shell's top action bar is made under here the first time a product is shown.
    SceneObject {
        id: tabs
        objectName: "TabBar"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, -240); sizeDelta: Qt.point(0, 48)
    }

    SceneObject {
        objectName: "TabContent"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 0)
        anchoredPosition: Qt.point(0, 88); sizeDelta: Qt.point(0, -376)
        SceneObject {
            id: itemContent
            objectName: "ItemContent"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
            RectMask {}
            Picture { color: "#00FFFFFF"; raycastTarget: true }
            ScrollRect { content: itemColumn; horizontal: false; vertical: true }
            SceneObject {
                id: itemColumn
                anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); sizeDelta: Qt.point(0, 0)
                VerticalLayoutGroup { spacing: 8; paddingLeft: 16; paddingRight: 16; paddingTop: 16; paddingBottom: 16; childControlWidth: true; childControlHeight: true; childForceExpandWidth: true; childForceExpandHeight: false }
                ContentSizeFitter { verticalFit: ContentSizeFitter.PreferredSize }
                SceneObject { objectName: "Name"; LayoutElement { preferredHeight: 30 }
                    TextElement { id: name; fontSize: 22; fontWeight: 700; color: "#0C2645"; overflow: TextElement.Ellipsis; verticalAlignment: TextElement.Middle } }
                SceneObject { objectName: "Details"; LayoutElement { preferredHeight: 22 }
                    TextElement { id: details; fontSize: 15; color: "#4A5B70"; overflow: TextElement.Ellipsis; verticalAlignment: TextElement.Middle } }
                SceneObject { objectName: "Description"; LayoutElement { preferredHeight: 126 }
                    TextElement { id: description; fontSize: 15; lineSpacing: 21; color: "#0C2645"; wordWrap: true; overflow: TextElement.Ellipsis; verticalAlignment: TextElement.Top } }
            }
        }
        SceneObject {
            id: cncContent
            objectName: "ClickAndCollectContent"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
            SceneObject { id: eightHours; objectName: "EightHours"; anchorMin: Qt.point(0, 1); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 1); anchoredPosition: Qt.point(16, -16); sizeDelta: Qt.point(64, 64)
                Picture { source: "shopping/eight-hours"; preserveAspect: true } }
            SceneObject { anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 1); anchoredPosition: Qt.point(96, -16); sizeDelta: Qt.point(-112, 120)
                TextElement { id: cncText; fontSize: 15; lineSpacing: 21; color: "#0C2645"; wordWrap: true; verticalAlignment: TextElement.Top }
                LocalizedTextLabel { textObject: cncText; localizedKey: "Product.ClickNCollectTab.Text" } }
        }
        SceneObject {
            id: toGoContent
            objectName: "ToGoContent"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
            SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-32, -32)
                TextElement { id: toGoText; fontSize: 15; lineSpacing: 21; color: "#0C2645"; wordWrap: true; verticalAlignment: TextElement.Top }
                LocalizedTextLabel { textObject: toGoText; localizedKey: "Product.ToGoTab.Text" } }
        }
        SceneObject {
            id: loungeContent
            objectName: "LoungeContent"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
            SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-32, -32)
                TextElement { id: loungeText; fontSize: 15; lineSpacing: 21; color: "#0C2645"; wordWrap: true; verticalAlignment: TextElement.Top }
                LocalizedTextLabel { textObject: loungeText; localizedKey: "Product.LoungeTab.Text" } }
        }
    }

    SceneObject {
        objectName: "Footer"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0); sizeDelta: Qt.point(0, 88)
        Picture { color: "white"; raycastTarget: true }
        SceneObject { anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); sizeDelta: Qt.point(0, 1); Picture { color: "#DDE3EA" } }
        SceneObject { objectName: "ProductPrice"; anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(0, 0.5); pivot: Qt.point(0, 0.5); anchoredPosition: Qt.point(16, 10); sizeDelta: Qt.point(96, 26)
            TextElement { id: price; fontSize: 18; fontWeight: 700; color: "#0C2645"; verticalAlignment: TextElement.Middle } }
        SceneObject { objectName: "ProductOriginalPrice"; anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(0, 0.5); pivot: Qt.point(0, 0.5); anchoredPosition: Qt.point(16, -14); sizeDelta: Qt.point(96, 20)
            TextElement { id: original; fontSize: 13; fontStyles: TextElement.Strikethrough; color: "#6B7A8C"; verticalAlignment: TextElement.Middle } }
        SceneObject {
            objectName: "Quantity"
            anchorMin: Qt.point(0.5, 0.5); anchorMax: Qt.point(0.5, 0.5); anchoredPosition: Qt.point(-22, 0); sizeDelta: Qt.point(112, 44)
            NumberSelector { id: selector; decreaseButton: minusTap; increaseButton: plusTap; numberText: value }
            SceneObject { objectName: "Minus"; anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(0, 0.5); pivot: Qt.point(0, 0.5); sizeDelta: Qt.point(36, 36)
                Picture { id: minusFace; source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "#E6F0FD"; raycastTarget: true }
                Button { id: minusTap; targetGraphic: minusFace; pressedColor: "#C9DDF8"; disabledColor: "#F2F4F7" }
                SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                    TextElement { text: "remove"; fontFamily: "Material Icons"; fontSize: 20; color: "#0074F2"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle } } }
            SceneObject { objectName: "QuantityValue"; anchorMin: Qt.point(0.5, 0.5); anchorMax: Qt.point(0.5, 0.5); sizeDelta: Qt.point(40, 36)
                TextElement { id: value; fontSize: 18; fontWeight: 700; color: "#0C2645"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle } }
            SceneObject { objectName: "Plus"; anchorMin: Qt.point(1, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(1, 0.5); sizeDelta: Qt.point(36, 36)
                Picture { id: plusFace; source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "#E6F0FD"; raycastTarget: true }
                Button { id: plusTap; targetGraphic: plusFace; pressedColor: "#C9DDF8"; disabledColor: "#F2F4F7" }
                SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                    TextElement { text: "add"; fontFamily: "Material Icons"; fontSize: 20; color: "#0074F2"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle } } }
        }
        SceneObject {
            objectName: "AddToBag"
            anchorMin: Qt.point(1, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(1, 0.5); anchoredPosition: Qt.point(-16, 0); sizeDelta: Qt.point(120, 48)
            Picture { id: addFace; source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "#0074F2"; raycastTarget: true }
            Button { id: addTap; targetGraphic: addFace; pressedColor: "#005BC0"; disabledColor: "#0074F2" }
            SceneObject { id: addNormal; objectName: "AddNormal"; anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-12, 0)
                TextElement { id: addText; fontSize: 15; fontWeight: 700; color: "white"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; overflow: TextElement.Ellipsis }
                LocalizedTextLabel { textObject: addText; localizedKey: "Product.AddToBag" } }
            SceneObject { id: addAdded; objectName: "AddAdded"; anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0); active: false
                Picture { source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "#1E7B34" }
                SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-12, 0)
                    TextElement { id: addedText; fontSize: 15; fontWeight: 700; color: "white"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; overflow: TextElement.Ellipsis }
                    LocalizedTextLabel { textObject: addedText; localizedKey: "Product.Added" } } }
            SceneObject { id: flyingBox; objectName: "FlyingBox"; anchorMin: Qt.point(0.5, 0.5); anchorMax: Qt.point(0.5, 0.5); sizeDelta: Qt.point(40, 40); active: false
                Picture { source: "shopping/box"; preserveAspect: true } }
        }
    }
}
