import Varnholm.Platform
import Varnholm.Payment

// The older card row: a round toggle, then the card's name, its number and its expiry.
SceneObject {
    id: root
    objectName: "PaymentCardView"
    sizeDelta: Qt.point(343, 64)

    PaymentCardView {
        toggle: toggle
        cardNameText: name
        cardNumberText: number
        expiryDateText: expiry
    }
    Picture {
        source: "controls/rounded-fill"; drawMode: Picture.Sliced; color: "#ffffff"
        borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12
    }
    Toggle { id: toggle; graphic: check }
    SceneObject {
        objectName: "Toggle"
        anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(0, 0.5); pivot: Qt.point(0, 0.5)
        anchoredPosition: Qt.point(16, 0); sizeDelta: Qt.point(24, 24)
        Picture { source: "controls/circle"; color: "#c7d0dc"; raycastTarget: false }
        SceneObject {
            anchorMin: Qt.point(0.5, 0.5); anchorMax: Qt.point(0.5, 0.5); sizeDelta: Qt.point(14, 14)
            Picture { id: check; source: "controls/circle"; color: "#0074f2"; raycastTarget: false }
        }
    }
    SceneObject {
        objectName: "Name"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 1)
        anchoredPosition: Qt.point(56, -10); sizeDelta: Qt.point(-72, 22)
        TextElement { id: name; fontFamily: "Inter"; fontWeight: 600; fontSize: 16; color: "#0c2645"; raycastTarget: false }
    }
    SceneObject {
        objectName: "Number"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0, 0)
        anchoredPosition: Qt.point(56, 10); sizeDelta: Qt.point(-140, 22)
        TextElement { id: number; fontFamily: "Inter"; fontSize: 14; color: "#3b4a5e"; raycastTarget: false }
    }
    SceneObject {
        objectName: "Expiry"
        anchorMin: Qt.point(1, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(1, 0)
        anchoredPosition: Qt.point(-16, 10); sizeDelta: Qt.point(72, 22)
        TextElement {
            id: expiry; fontFamily: "Inter"; fontWeight: 500; fontSize: 14; color: "#0c2645"
            horizontalAlignment: TextElement.Right; raycastTarget: false
        }
    }
}
