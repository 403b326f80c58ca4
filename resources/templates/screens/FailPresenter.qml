import Varnholm.Platform
import Varnholm.Controls

// The shared fail screen over the whole canvas: its icon, a title and a description.
SceneObject {
    id: root
    objectName: "FailPresenter"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)

    FailPresenter { iconMask: mask; titleText: title; descriptionText: description; closeButton: closeHost }
    CanvasGroup {}
    Picture { source: "controls/pixel"; color: "#ffffff" }

    SceneObject {
        objectName: "Icon"
        anchorMin: Qt.point(0.5, 0.62); anchorMax: Qt.point(0.5, 0.62); sizeDelta: Qt.point(96, 96)
        Picture { source: "results/failure"; raycastTarget: false }
        SceneObject {
            objectName: "IconMask"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(4, 4)
            Picture {
                id: mask
                source: "controls/pixel"; color: "#ffffff"
                drawMode: Picture.Filled; fillMethod: Picture.Vertical; fillAmount: 1
                raycastTarget: false
            }
        }
    }
    SceneObject {
        objectName: "Title"
        anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, -16); sizeDelta: Qt.point(-32, 32)
        TextElement {
            id: title
            fontFamily: "Inter"; fontWeight: 600; fontSize: 22; color: "#0c2645"
            horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle
            wordWrap: true; raycastTarget: false
        }
    }
    SceneObject {
        objectName: "Description"
        anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, -56); sizeDelta: Qt.point(-48, 72)
        TextElement {
            id: description
            fontFamily: "Inter"; fontSize: 16; lineSpacing: 20; color: "#546378"
            horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Top
            wordWrap: true; raycastTarget: false
        }
    }
    SceneObject {
        objectName: "CloseButton"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0)
        anchoredPosition: Qt.point(0, 32); sizeDelta: Qt.point(-32, 48)
        ContentHostControl { id: closeHost }
    }
}
