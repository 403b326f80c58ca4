import Varnholm.Platform
import Varnholm.Payment

// The older summary line of a cart item: the count, then what it is.
SceneObject {
    objectName: "PaymentProductView"
    sizeDelta: Qt.point(343, 28)

    PaymentProductView { quantityText: quantity; nameText: name }
    SceneObject {
        objectName: "Quantity"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 0.5)
        sizeDelta: Qt.point(32, 0)
        TextElement { id: quantity; fontFamily: "Inter"; fontWeight: 600; fontSize: 14; color: "#0c2645"; verticalAlignment: TextElement.Middle; raycastTarget: false }
    }
    SceneObject {
        objectName: "Name"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 0.5)
        anchoredPosition: Qt.point(40, 0); sizeDelta: Qt.point(-40, 0)
        TextElement { id: name; fontFamily: "Inter"; fontSize: 14; color: "#0c2645"; verticalAlignment: TextElement.Middle; overflow: TextElement.Ellipsis; raycastTarget: false }
    }
}
