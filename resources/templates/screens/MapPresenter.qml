import QtQuick
import Varnholm.Platform
import Varnholm.Travel
import "../controls" as Kit

// The airport's web map over the whole screen; while the page loads, or after it failed, its
// status shows in the middle.
SceneObject {
    objectName: "MapPresenter"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
    MapPresenter { webViewContainer: container; statusText: statusLabel; progressBar: bar.progress; retryButton: retry }
    CanvasGroup {}
    Picture { color: "#f2f5f9" }

    SceneObject {
        objectName: "Status"
        anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(0.5, 0.5)
        sizeDelta: Qt.point(-64, 216)
        SceneObject {
            objectName: "Picture"
            anchorMin: Qt.point(0.5, 1); anchorMax: Qt.point(0.5, 1); pivot: Qt.point(0.5, 1)
            sizeDelta: Qt.point(96, 96)
            Picture { source: "travel/map-pin"; drawMode: Picture.Simple; preserveAspect: true; raycastTarget: false }
        }
        SceneObject {
            objectName: "Text"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
            anchoredPosition: Qt.point(0, -104); sizeDelta: Qt.point(0, 40)
            TextElement { id: statusTextElement; fontSize: 15; fontWeight: 600; color: "#0c2645"; wordWrap: true; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle }
            LocalizedTextLabel { id: statusLabel; localizedKey: "Map.Load.Text"; textObject: statusTextElement }
        }
        Kit.ProgressBar {
            id: bar
            anchorMin: Qt.point(0.5, 1); anchorMax: Qt.point(0.5, 1); pivot: Qt.point(0.5, 1)
            anchoredPosition: Qt.point(0, -150); sizeDelta: Qt.point(160, 4)
            slideWidth: Qt.point(56, 0)
        }
        SceneObject {
            objectName: "Retry"
            anchorMin: Qt.point(0.5, 0); anchorMax: Qt.point(0.5, 0); pivot: Qt.point(0.5, 0)
            sizeDelta: Qt.point(160, 44)
            Button { id: retry; targetGraphic: retryBackground }
            Picture {
                id: retryBackground; source: "travel/pill"; drawMode: Picture.Sliced; color: "#0074f2"
                borderLeft: 22; borderRight: 22; borderTop: 22; borderBottom: 22
            }
            TextElement { id: retryText; fontSize: 14; fontWeight: 600; color: "#ffffff"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle }
            LocalizedTextLabel { localizedKey: "Map.Load.Retry"; textObject: retryText }
        }
    }

    SceneObject {
        id: container
        objectName: "WebViewContainer"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
    }
}
