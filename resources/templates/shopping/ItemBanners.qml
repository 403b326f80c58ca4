import QtQuick
import Varnholm.Platform
import Varnholm.Shopping

// A sideways strip of receipt and offer banners, with its loading view over it.
SceneObject {
    objectName: "ItemBanners"
    anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); sizeDelta: Qt.point(0, 148)
    LayoutElement { preferredHeight: 148 }
    ItemBannersControl { progressControlContainer: progressBox; itemsObjectPooler: pool }
    SceneObject {
        objectName: "Strip"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        RectMask {}
        Picture { color: "#00FFFFFF"; raycastTarget: true }
        ScrollRect { content: banners; horizontal: true; vertical: false }
        SceneObject {
            id: banners
            objectName: "Banners"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 0.5); sizeDelta: Qt.point(0, 0)
            HorizontalLayoutGroup { spacing: 12; paddingLeft: 16; paddingRight: 16; paddingTop: 8; paddingBottom: 8; childControlWidth: false; childControlHeight: true; childForceExpandWidth: false; childForceExpandHeight: false }
            ContentSizeFitter { horizontalFit: ContentSizeFitter.PreferredSize }
            ObjectPooler { id: pool; templatePath: "shopping/ReceiptRow"; container: banners }
        }
    }
    SceneObject { id: progressBox; objectName: "Progress"; anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0) }
}
