import Varnholm.Platform
import Varnholm.Controls
import Varnholm.Payment

// The saved cards: the list or its empty state on light grey, the loading view over it, and the
// Edit / Done button at the bottom.
SceneObject {
    objectName: "MyCardsPresenter"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)

    MyCardsPresenter {
        loadingHost: loading
        listHost: list
        footerHost: footer
    }
    CanvasGroup {}
    Picture { color: "#f2f4f7"; raycastTarget: true }

    SceneObject {
        objectName: "List"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        sizeDelta: Qt.point(0, -84)
        anchoredPosition: Qt.point(0, 0)
        ContentHostControl { id: list; }
    }
    SceneObject {
        objectName: "Loading"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        ContentHostControl { id: loading; }
    }
    SceneObject {
        objectName: "Footer"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0)
        anchoredPosition: Qt.point(0, 16); sizeDelta: Qt.point(-32, 52)
        ContentHostControl { id: footer; }
    }
}
