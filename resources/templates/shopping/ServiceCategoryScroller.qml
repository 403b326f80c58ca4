import QtQuick
import Varnholm.Platform
import Varnholm.Shell
import Varnholm.Shopping

// The directory's strip: a title over a row of category tiles that scrolls sideways.
SceneObject {
    objectName: "ServiceCategoryScroller"
    anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); sizeDelta: Qt.point(0, 196)
    LayoutElement { preferredHeight: 196 }
    ServiceCategoryScrollerView { scrollView: scroller; title: titleLabel; content: tiles; tilePool: pool }
    SceneObject { anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); sizeDelta: Qt.point(-32, 32)
        TextElement { id: titleText; fontSize: 18; fontWeight: 700; color: "#0C2645"; verticalAlignment: TextElement.Middle }
        LocalizedTextLabel { id: titleLabel; textObject: titleText } }
    SceneObject {
        objectName: "Strip"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 0); sizeDelta: Qt.point(0, -40)
        RectMask {}
        Picture { color: "#00FFFFFF"; raycastTarget: true }
        ScrollRect { id: scroller; content: tiles; horizontal: true; vertical: false }
        SceneObject {
            id: tiles
            objectName: "Tiles"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 0.5); sizeDelta: Qt.point(0, 0)
            HorizontalLayoutGroup { spacing: 12; paddingLeft: 16; paddingRight: 16; childControlWidth: true; childControlHeight: true; childForceExpandWidth: false; childForceExpandHeight: false }
            ContentSizeFitter { horizontalFit: ContentSizeFitter.PreferredSize }
            ObjectPooler { id: pool; templatePath: "shopping/ServiceCategoryTile"; container: tiles }
        }
    }
}
