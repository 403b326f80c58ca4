import QtQuick
import Varnholm.Platform
import Varnholm.Shopping

// One offering of a lounge: its picture on a white card with its name below. Three of them fill
// the page's width between its margins.
SceneObject {
    objectName: "LoungeItemTile"
    sizeDelta: Qt.point(109, 112)
    LayoutElement { preferredWidth: 109; preferredHeight: 112 }
    LoungeItemView { picture: itemPicture; defaultPicture: "shopping/lounge-offering"; title: name }
    Picture { source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "white" }
    SceneObject {
        objectName: "Picture"
        anchorMin: Qt.point(0.5, 1); anchorMax: Qt.point(0.5, 1); pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, -10); sizeDelta: Qt.point(56, 56)
        Picture { id: itemPicture; source: "shopping/lounge-offering"; preserveAspect: true }
    }
    SceneObject {
        objectName: "Title"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0)
        anchoredPosition: Qt.point(0, 8); sizeDelta: Qt.point(-12, 36)
        TextElement { id: name; fontSize: 13; lineSpacing: 16; fontWeight: 600; color: "#0C2645"; wordWrap: true; overflow: TextElement.Ellipsis; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle }
    }
}
