import Varnholm.Platform
import Varnholm.Shell
import Varnholm.Controls

// The inline loading control: a blue spinner over its text while loading; after an error a
// heading, a message and the retry button, centred in the width it is given.
SceneObject {
    id: root
    objectName: "ProgressControl"
    sizeDelta: Qt.point(343, 120)

    ProgressControl {
        progressControlRect: root; progressControlLayoutElement: element
        loadingStateRect: loading; spinnerPivot: spinnerPivot; spinnerImage: spinnerImage; loadingText: loadingText
        errorStateRect: error; errorHeaderText: errorHeader; errorMessageText: errorMessage; retryButtonHost: retryHost
    }
    LayoutElement { id: element; preferredWidth: 120; preferredHeight: 120 }

    SceneObject {
        id: loading
        objectName: "Loading"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        SceneObject {
            id: spinnerPivot
            objectName: "Spinner"
            anchorMin: Qt.point(0.5, 1); anchorMax: Qt.point(0.5, 1); pivot: Qt.point(0.5, 0.5)
            anchoredPosition: Qt.point(0, -40); sizeDelta: Qt.point(40, 40)
            Picture { id: spinnerImage; source: "controls/spinner"; color: "#0074f2"; raycastTarget: false }
        }
        SceneObject {
            objectName: "LoadingText"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0)
            anchoredPosition: Qt.point(0, 8); sizeDelta: Qt.point(-16, 44)
            TextElement {
                id: loadingText; fontFamily: "Inter"; fontSize: 14; color: "#0c2645"; wordWrap: true
                horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Top; raycastTarget: false
            }
        }
    }
    SceneObject {
        id: error
        objectName: "Error"
        active: false
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        SceneObject {
            objectName: "ErrorHeader"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
            anchoredPosition: Qt.point(0, -8); sizeDelta: Qt.point(-16, 22)
            TextElement {
                id: errorHeader; fontFamily: "Inter"; fontWeight: 600; fontSize: 16; color: "#0c2645"
                horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false
            }
        }
        SceneObject {
            objectName: "ErrorMessage"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
            anchoredPosition: Qt.point(0, -32); sizeDelta: Qt.point(-16, 44)
            TextElement {
                id: errorMessage; fontFamily: "Inter"; fontSize: 14; color: "#4a5a6e"; wordWrap: true
                horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Top; raycastTarget: false
            }
        }
        SceneObject {
            objectName: "RetryButton"
            anchorMin: Qt.point(0.5, 0); anchorMax: Qt.point(0.5, 0); pivot: Qt.point(0.5, 0)
            anchoredPosition: Qt.point(0, 8); sizeDelta: Qt.point(120, 44)
            ContentHostControl { id: retryHost }
        }
    }
}
