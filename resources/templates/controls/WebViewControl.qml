import Varnholm.Platform
import Varnholm.Controls

// A web page over the whole area, hidden behind a turning indicator until its first page is ready.
SceneObject {
    id: root
    objectName: "WebViewControl"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)

    WebViewControl { webViewArea: area; loadingIndicator: indicator; spinner: spinner }
    Picture { source: "controls/pixel"; color: "#f2f4f7"; raycastTarget: false }

    SceneObject {
        id: area
        objectName: "WebViewArea"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
    }
    SceneObject {
        id: indicator
        objectName: "LoadingIndicator"
        active: false
        anchorMin: Qt.point(0.5, 0.5); anchorMax: Qt.point(0.5, 0.5); sizeDelta: Qt.point(200, 120)
        SceneObject {
            id: spinner
            objectName: "Spinner"
            anchorMin: Qt.point(0.5, 1); anchorMax: Qt.point(0.5, 1); pivot: Qt.point(0.5, 0.5)
            anchoredPosition: Qt.point(0, -24); sizeDelta: Qt.point(44, 44)
            Picture { source: "controls/spinner"; color: "#0070eb"; raycastTarget: false }
        }
        SceneObject {
            objectName: "LoadingText"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0)
            sizeDelta: Qt.point(0, 40)
            TextElement {
                text: ""
                fontFamily: "Inter"; fontSize: 14; color: "#546378"
                horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle
                raycastTarget: false
            }
        }
    }
}
