import QtQuick
import Varnholm.Platform
import Varnholm.Shell
import Varnholm.Shopping

// A store landing page: the info panel over the top, then the strip of store tiles and the tile
// that announces more stores. The configuration fills the pictures and texts.
SceneObject {
    objectName: "StorePresenter"
    anchorMin: Qt.point(0, 0)
    anchorMax: Qt.point(1, 1)
    sizeDelta: Qt.point(0, 0)

    CanvasGroup {}
    StorePresenter {
        infoPanelBackground: panelBackground
        serviceIcon: icon
        stepsPicture: steps
        description: descriptionLabel
        tileStrip: strip
        stripTitle: stripTitleLabel
        tilePool: pool
        progressParent: progressHost
        moreTileBackground: moreBackground
        moreTileIcon: moreIcon
        moreTileText: moreLabel
    }
    Picture { color: "#F2F4F7"; raycastTarget: true }

    SceneObject {
        objectName: "InfoPanel"
        anchorMin: Qt.point(0, 1)
        anchorMax: Qt.point(1, 1)
        pivot: Qt.point(0.5, 1)
        sizeDelta: Qt.point(0, 368)
        Picture { id: panelBackground; color: "white" }
        SceneObject {
            objectName: "ServiceIcon"
            anchorMin: Qt.point(0, 1)
            anchorMax: Qt.point(0, 1)
            pivot: Qt.point(0, 1)
            anchoredPosition: Qt.point(16, -88)
            sizeDelta: Qt.point(56, 56)
            Picture { id: icon; preserveAspect: true }
        }
        SceneObject {
            objectName: "Description"
            anchorMin: Qt.point(0, 1)
            anchorMax: Qt.point(1, 1)
            pivot: Qt.point(0.5, 1)
            anchoredPosition: Qt.point(0, -156)
            sizeDelta: Qt.point(-32, 96)
            TextElement { id: description; fontSize: 16; lineSpacing: 22; color: "white"; wordWrap: true; verticalAlignment: TextElement.Top }
            LocalizedTextLabel { id: descriptionLabel; textObject: description }
        }
        SceneObject {
            objectName: "Steps"
            anchorMin: Qt.point(0, 0)
            anchorMax: Qt.point(1, 0)
            pivot: Qt.point(0.5, 0)
            anchoredPosition: Qt.point(0, 16)
            sizeDelta: Qt.point(-32, 96)
            Picture { id: steps; preserveAspect: true }
        }
    }

    SceneObject {
        id: progressHost
        objectName: "ProgressHost"
        // The progress view and the strip sit right under the info panel, so that a tall screen leaves
        // its spare room below the stores.
        anchorMin: Qt.point(0, 1)
        anchorMax: Qt.point(1, 1)
        pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, -384)
        sizeDelta: Qt.point(0, 260)
    }

    SceneObject {
        id: strip
        objectName: "TileStrip"
        anchorMin: Qt.point(0, 1)
        anchorMax: Qt.point(1, 1)
        pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, -384)
        sizeDelta: Qt.point(0, 260)
        SceneObject {
            objectName: "StripTitle"
            anchorMin: Qt.point(0, 1)
            anchorMax: Qt.point(1, 1)
            pivot: Qt.point(0.5, 1)
            sizeDelta: Qt.point(-32, 28)
            TextElement { id: stripTitleText; fontSize: 20; fontWeight: 600; color: "#0C2645"; verticalAlignment: TextElement.Middle }
            LocalizedTextLabel { id: stripTitleLabel; textObject: stripTitleText }
        }
        SceneObject {
            id: viewport
            objectName: "TileViewport"
            anchorMin: Qt.point(0, 0)
            anchorMax: Qt.point(1, 0)
            pivot: Qt.point(0.5, 0)
            sizeDelta: Qt.point(0, 216)
            RectMask {}
            Picture { color: "#00FFFFFF"; raycastTarget: true }
            ScrollRect { content: tiles; horizontal: true; vertical: false }
            SceneObject {
                id: tiles
                objectName: "Tiles"
                anchorMin: Qt.point(0, 0)
                anchorMax: Qt.point(0, 1)
                pivot: Qt.point(0, 0.5)
                sizeDelta: Qt.point(0, 0)
                HorizontalLayoutGroup { spacing: 12; paddingLeft: 16; paddingRight: 16; paddingTop: 4; paddingBottom: 12; childControlWidth: true; childControlHeight: true; childForceExpandWidth: false; childForceExpandHeight: false }
                ContentSizeFitter { horizontalFit: ContentSizeFitter.PreferredSize }
                SceneObject {
                    id: poolContainer
                    objectName: "StoreTiles"
                    sizeDelta: Qt.point(0, 200)
                    HorizontalLayoutGroup { spacing: 12; childControlWidth: true; childControlHeight: true; childForceExpandWidth: false; childForceExpandHeight: false }
                    ObjectPooler { id: pool; templatePath: "shopping/StoreTileView"; container: poolContainer }
                }
                SceneObject {
                    objectName: "MoreStoresTile"
                    sizeDelta: Qt.point(156, 200)
                    LayoutElement { preferredWidth: 156; preferredHeight: 200 }
                    Picture { id: moreBackground; source: "controls/rounded-fill"; color: "white" }
                    SceneObject {
                        objectName: "MoreIcon"
                        anchorMin: Qt.point(0.5, 1)
                        anchorMax: Qt.point(0.5, 1)
                        pivot: Qt.point(0.5, 1)
                        anchoredPosition: Qt.point(0, -28)
                        sizeDelta: Qt.point(64, 64)
                        Picture { id: moreIcon; preserveAspect: true }
                    }
                    SceneObject {
                        objectName: "MoreText"
                        anchorMin: Qt.point(0, 0)
                        anchorMax: Qt.point(1, 0)
                        pivot: Qt.point(0.5, 0)
                        anchoredPosition: Qt.point(0, 16)
                        sizeDelta: Qt.point(-24, 80)
                        TextElement { id: moreLabelText; fontSize: 15; lineSpacing: 20; fontWeight: 600; color: "white"; wordWrap: true; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle }
                        LocalizedTextLabel { id: moreLabel; textObject: moreLabelText }
                    }
                }
            }
        }
    }
}
