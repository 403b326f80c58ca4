import QtQuick
import Varnholm.Platform
import Varnholm.Shopping

// One store of a landing page's strip: its picture over a white card, its name and, for a lounge
// behind passport control, a badge.
SceneObject {
    objectName: "StoreTile"
    sizeDelta: Qt.point(156, 200)
    LayoutElement { preferredWidth: 156; preferredHeight: 200 }
    StoreTileView { picture: storePicture; defaultPicture: "shopping/store-default"; button: tap; title: name; passportBadge: badge }
    Picture { id: face; source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "white"; raycastTarget: true }
    Button { id: tap; targetGraphic: face; pressedColor: "#DDE3EA" }
    SceneObject {
        objectName: "Picture"
        anchorMin: Qt.point(0, 1)
        anchorMax: Qt.point(1, 1)
        pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, -8)
        sizeDelta: Qt.point(-16, 120)
        Picture { id: storePicture; preserveAspect: true }
    }
    SceneObject {
        id: badge
        objectName: "PassportBadge"
        anchorMin: Qt.point(1, 1)
        anchorMax: Qt.point(1, 1)
        pivot: Qt.point(1, 1)
        anchoredPosition: Qt.point(-12, -12)
        sizeDelta: Qt.point(28, 28)
        Picture { source: "shopping/passport" }
    }
    SceneObject {
        objectName: "Title"
        anchorMin: Qt.point(0, 0)
        anchorMax: Qt.point(1, 0)
        pivot: Qt.point(0.5, 0)
        anchoredPosition: Qt.point(0, 8)
        sizeDelta: Qt.point(-24, 56)
        TextElement { id: name; fontSize: 15; lineSpacing: 20; fontWeight: 600; color: "#0C2645"; wordWrap: true; overflow: TextElement.Ellipsis; verticalAlignment: TextElement.Middle }
    }
}
