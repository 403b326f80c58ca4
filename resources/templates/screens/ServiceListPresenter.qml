import QtQuick
import Varnholm.Platform
import Varnholm.Shopping

// The services of one directory category in a recycled list.
SceneObject {
    objectName: "ServiceListPresenter"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
    CanvasGroup {}
    ServiceListPresenter { list: recycler; progressParent: progressBox }
    Picture { color: "#F2F4F7"; raycastTarget: true }
    SceneObject {
        id: viewport
        objectName: "ServiceList"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        RectMask {}
        Picture { color: "#00FFFFFF"; raycastTarget: true }
        ScrollRect { id: scroller; content: cells; horizontal: false; vertical: true }
        SceneObject { id: cells; objectName: "Cells"; anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); sizeDelta: Qt.point(0, 0) }
        RecyclingList { id: recycler; paddingTop: 12; paddingBottom: 16 }
    }
    SceneObject { id: progressBox; objectName: "Progress"; anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0) }
}
