import Varnholm.Platform
import Varnholm.Controls

// The shared progress screen: a turning ring and what is happening.
SceneObject {
    id: root
    objectName: "ProgressPresenter"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)

    ProgressPresenter { graphicsPivot: pivot; descriptionText: description }
    CanvasGroup {}
    Picture { source: "controls/pixel"; color: "#ffffff" }

    SceneObject {
        id: pivot
        objectName: "GraphicsPivot"
        anchorMin: Qt.point(0.5, 0.58); anchorMax: Qt.point(0.5, 0.58); sizeDelta: Qt.point(88, 88)
        Picture { source: "results/progress"; raycastTarget: false }
    }
    SceneObject {
        objectName: "Description"
        anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, -24); sizeDelta: Qt.point(-48, 72)
        TextElement {
            id: description
            fontFamily: "Inter"; fontWeight: 500; fontSize: 18; color: "#0c2645"
            horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Top
            wordWrap: true; raycastTarget: false
        }
    }
}
