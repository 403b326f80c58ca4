import QtQuick
import Varnholm.Platform
import Varnholm.Shell
import Varnholm.Shopping

// One category of the services directory: its picture on a white card and its name below.
SceneObject {
    objectName: "ServiceCategoryTile"
    sizeDelta: Qt.point(128, 148)
    LayoutElement { preferredWidth: 128; preferredHeight: 148 }
    ServiceCategoryItemView { picture: categoryPicture; title: name; button: tap }
    Picture { id: face; source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "white"; raycastTarget: true }
    Button { id: tap; targetGraphic: face; pressedColor: "#DDE3EA"; disabledColor: "white" }
    SceneObject { anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); anchoredPosition: Qt.point(0, -8); sizeDelta: Qt.point(-16, 92)
        Picture { id: categoryPicture; source: "shopping/store-default"; preserveAspect: true } }
    SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0); anchoredPosition: Qt.point(0, 8); sizeDelta: Qt.point(-16, 38)
        TextElement { id: name; fontSize: 14; lineSpacing: 4; fontWeight: 600; color: "#0C2645"; wordWrap: true; overflow: TextElement.Ellipsis; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle } }
}
