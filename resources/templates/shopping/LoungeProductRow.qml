import QtQuick
import Varnholm.Platform
import Varnholm.Controls
import Varnholm.Shopping

// One guest ticket of a lounge: name and details on the left, the price above the quantity
// selector on the right.
SceneObject {
    objectName: "LoungeProductRow"
    sizeDelta: Qt.point(343, 104)
    LayoutElement { preferredHeight: 104 }
    LoungeProductView { nameText: name; detailsText: details; priceText: price; originalPriceText: original; numberSelector: selector }
    Picture { source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "white" }
    SceneObject {
        objectName: "Name"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 1)
        anchoredPosition: Qt.point(16, -12); sizeDelta: Qt.point(-168, 44)
        TextElement { id: name; fontSize: 16; fontWeight: 600; color: "#0C2645"; wordWrap: true; overflow: TextElement.Ellipsis; verticalAlignment: TextElement.Top }
    }
    SceneObject {
        objectName: "Details"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0, 0)
        anchoredPosition: Qt.point(16, 12); sizeDelta: Qt.point(-168, 40)
        TextElement { id: details; fontSize: 13; lineSpacing: 17; color: "#4A5B70"; wordWrap: true; overflow: TextElement.Ellipsis; verticalAlignment: TextElement.Bottom }
    }
    SceneObject {
        objectName: "Price"
        anchorMin: Qt.point(1, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(1, 1)
        anchoredPosition: Qt.point(-16, -12); sizeDelta: Qt.point(120, 22)
        TextElement { id: price; fontSize: 16; fontWeight: 700; color: "#0C2645"; horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle }
    }
    SceneObject {
        objectName: "OriginalPrice"
        anchorMin: Qt.point(1, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(1, 1)
        anchoredPosition: Qt.point(-16, -34); sizeDelta: Qt.point(120, 16)
        TextElement { id: original; fontSize: 12; fontStyles: TextElement.Strikethrough; color: "#6B7A8C"; horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle }
    }
    SceneObject {
        objectName: "Quantity"
        anchorMin: Qt.point(1, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(1, 0)
        anchoredPosition: Qt.point(-12, 10); sizeDelta: Qt.point(132, 44)
        NumberSelector { id: selector; decreaseButton: minusTap; increaseButton: plusTap; numberText: value }
        SceneObject {
            objectName: "Minus"
            anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(0, 0.5); pivot: Qt.point(0, 0.5); sizeDelta: Qt.point(44, 44)
            Picture { id: minusFace; source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "#0074F2"; raycastTarget: true }
            Button { id: minusTap; targetGraphic: minusFace; pressedColor: "#005BC0"; disabledColor: "#B8C4D2" }
            SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                TextElement { text: "remove"; fontFamily: "Material Icons"; fontSize: 22; color: "white"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle } }
        }
        SceneObject {
            objectName: "Value"
            anchorMin: Qt.point(0.5, 0.5); anchorMax: Qt.point(0.5, 0.5); sizeDelta: Qt.point(44, 44)
            TextElement { id: value; fontSize: 18; fontWeight: 700; color: "#0C2645"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle }
        }
        SceneObject {
            objectName: "Plus"
            anchorMin: Qt.point(1, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(1, 0.5); sizeDelta: Qt.point(44, 44)
            Picture { id: plusFace; source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "#0074F2"; raycastTarget: true }
            Button { id: plusTap; targetGraphic: plusFace; pressedColor: "#005BC0"; disabledColor: "#B8C4D2" }
            SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                TextElement { text: "add"; fontFamily: "Material Icons"; fontSize: 22; color: "white"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle } }
        }
    }
}
