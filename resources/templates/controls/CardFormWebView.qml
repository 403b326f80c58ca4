import Varnholm.Platform

// The place of the secure card form's web page on a form page: the whole page.
SceneObject {
    objectName: "WebView"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
    Picture { source: "controls/pixel"; color: "#ffffff"; raycastTarget: true }
}
