import QtQuick
import Varnholm.Platform
import Varnholm.Shell
import Varnholm.Shopping

// The receipts list: current receipts above past ones, each group under its heading, with a text
// in place of an empty group.
SceneObject {
    objectName: "MyReceiptsPresenter"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)

    CanvasGroup {}
    MyReceiptsPresenter {
        scrollViewContent: column
        progressViewContainer: progressBox
        currentReceiptsPool: currentPool
        pastReceiptsPool: pastPool
        currentReceiptsErrorText: currentEmptyLabel
        pastReceiptsErrorText: pastEmptyLabel
    }
    Picture { color: "#F2F4F7"; raycastTarget: true }

    SceneObject {
        objectName: "ReceiptsViewport"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        sizeDelta: Qt.point(0, 0)
        RectMask {}
        Picture { color: "#00FFFFFF"; raycastTarget: true }
        ScrollRect { content: column; horizontal: false; vertical: true }
        SceneObject {
            id: column
            objectName: "Receipts"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); sizeDelta: Qt.point(0, 0)
            VerticalLayoutGroup { spacing: 12; paddingLeft: 16; paddingRight: 16; paddingTop: 16; paddingBottom: 24; childControlWidth: true; childControlHeight: true; childForceExpandWidth: true; childForceExpandHeight: false }
            ContentSizeFitter { verticalFit: ContentSizeFitter.PreferredSize }
            SceneObject { objectName: "CurrentTitle"; LayoutElement { preferredHeight: 24 }
                TextElement { id: currentTitle; fontSize: 18; fontWeight: 700; color: "#0C2645"; verticalAlignment: TextElement.Middle }
                LocalizedTextLabel { textObject: currentTitle; localizedKey: "MyReceipts.Current.Title" } }
            SceneObject {
                id: currentRows
                objectName: "CurrentReceipts"
                VerticalLayoutGroup { spacing: 12; childControlWidth: true; childControlHeight: true; childForceExpandWidth: true; childForceExpandHeight: false }
                ObjectPooler { id: currentPool; templatePath: "shopping/ReceiptRow"; container: currentRows }
            }
            SceneObject { objectName: "CurrentEmpty"; active: false; LayoutElement { preferredHeight: 44 }
                TextElement { id: currentEmpty; fontSize: 15; lineSpacing: 20; color: "#4A5B70"; wordWrap: true; verticalAlignment: TextElement.Middle }
                LocalizedTextLabel { id: currentEmptyLabel; textObject: currentEmpty; localizedKey: "MyReceipts.Current.Empty" } }
            SceneObject { objectName: "PastTitle"; LayoutElement { preferredHeight: 32 }
                TextElement { id: pastTitle; fontSize: 18; fontWeight: 700; color: "#0C2645"; verticalAlignment: TextElement.Bottom }
                LocalizedTextLabel { textObject: pastTitle; localizedKey: "MyReceipts.Past.Title" } }
            SceneObject {
                id: pastRows
                objectName: "PastReceipts"
                VerticalLayoutGroup { spacing: 12; childControlWidth: true; childControlHeight: true; childForceExpandWidth: true; childForceExpandHeight: false }
                ObjectPooler { id: pastPool; templatePath: "shopping/ReceiptRow"; container: pastRows }
            }
            SceneObject { objectName: "PastEmpty"; active: false; LayoutElement { preferredHeight: 44 }
                TextElement { id: pastEmpty; fontSize: 15; lineSpacing: 20; color: "#4A5B70"; wordWrap: true; verticalAlignment: TextElement.Middle }
                LocalizedTextLabel { id: pastEmptyLabel; textObject: pastEmpty; localizedKey: "MyReceipts.Past.Empty" } }
        }
    }
    SceneObject { id: progressBox; objectName: "Progress"; anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0) }
}
