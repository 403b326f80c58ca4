import Varnholm.Platform
import Varnholm.Controls
import Varnholm.Shell
import Varnholm.Payment

// The hosted card form in a web page over the whole content area, with a loading view in its
// place until the form has loaded, or an error text and a retry button when it cannot be had.
SceneObject {
    objectName: "AddCardPresenter"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)

    AddCardPresenter {
        loadingIndicatorContainer: loading
        loadingRoot: loadingRoot
        spinner: spinner
        errorRoot: errorRoot
        retryButton: retry
        webViewObject: web
        webViewBackgroundColor: "#ffffff"
        successPresenterTitleTextKey: "AddCard.Success.Title"
        successPresenterDescriptionTextKey: "AddCard.Success.Description"
        failPresenterTitleTextKey: "AddCard.Fail.Title"
        failPresenterDescriptionTextKey: "AddCard.Fail.Description"
        timeoutPresenterDescriptionTextKey: "AddCard.Timeout.Description"
    }
    CanvasGroup {}
    Picture { color: "#ffffff"; raycastTarget: true }

    SceneObject {
        id: web
        objectName: "WebView"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
    }

    SceneObject {
        id: loading
        objectName: "Loading"
        anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(1, 0.5); sizeDelta: Qt.point(0, 200)
        SceneObject {
            id: loadingRoot
            objectName: "Progress"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
            SceneObject {
                id: spinner
                objectName: "Spinner"
                anchorMin: Qt.point(0.5, 1); anchorMax: Qt.point(0.5, 1); pivot: Qt.point(0.5, 0.5)
                anchoredPosition: Qt.point(0, -60); sizeDelta: Qt.point(48, 48)
                Picture { source: "controls/spinner"; color: "#0074f2"; preserveAspect: true; raycastTarget: false }
            }
            SceneObject {
                anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
                anchoredPosition: Qt.point(0, -104); sizeDelta: Qt.point(-64, 44)
                TextElement {
                    id: loadingText
                    fontFamily: "Inter"; fontSize: 16; color: "#0c2645"; wordWrap: true
                    horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Top; raycastTarget: false
                }
                LocalizedTextLabel { localizedKey: "AddCard.Loading"; textObject: loadingText }
            }
        }
        SceneObject {
            id: errorRoot
            objectName: "Error"
            active: false
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
            SceneObject {
                anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
                anchoredPosition: Qt.point(0, -16); sizeDelta: Qt.point(-64, 88)
                TextElement {
                    id: errorText
                    fontFamily: "Inter"; fontSize: 16; color: "#0c2645"; wordWrap: true
                    horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Top; raycastTarget: false
                }
                LocalizedTextLabel { localizedKey: "AddCard.ProgressView.Error"; textObject: errorText }
            }
            SceneObject {
                objectName: "Retry"
                anchorMin: Qt.point(0.5, 1); anchorMax: Qt.point(0.5, 1); pivot: Qt.point(0.5, 1)
                anchoredPosition: Qt.point(0, -120); sizeDelta: Qt.point(160, 44)
                Button { id: retry; targetGraphic: retryFill }
                Picture {
                    id: retryFill; source: "controls/rounded-fill"; drawMode: Picture.Sliced; color: "#0074f2"
                    borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12
                }
                TextElement {
                    id: retryText
                    fontFamily: "Inter"; fontWeight: 600; fontSize: 16; color: "#ffffff"
                    horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false
                }
                LocalizedTextLabel { localizedKey: "AddCard.ProgressView.RetryButton.Text"; textObject: retryText }
            }
        }
    }
}
