import Varnholm.Platform
import Varnholm.Shell
import Varnholm.Controls

// The inline loading view of hand-built screens, over its whole container: a spinner with its
// text in the middle, or an error text with a hollow blue retry button.
SceneObject {
    id: root
    objectName: "ProgressView"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)

    ProgressView {
        settings: [
            { size: 0, progressViewWidth: 48, progressViewHeight: 48, progressViewTextAreaWidth: 300,
              progressViewAreaHeight: 44, progressViewTextFontSize: 15, progressViewTextLineSpacing: 20,
              errorViewTextFontSize: 15, errorViewTextLineSpacing: 20 },
            { size: 1, progressViewWidth: 28, progressViewHeight: 28, progressViewTextAreaWidth: 240,
              progressViewAreaHeight: 36, progressViewTextFontSize: 13, progressViewTextLineSpacing: 18,
              errorViewTextFontSize: 13, errorViewTextLineSpacing: 18 }
        ]
        progressViewTransform: spinnerPart; progressViewTextTransform: textArea; progressViewGraphicsPivot: pivot
        progressViewLayoutElement: pivotSize; progressViewText: progressLabel; progressViewImage: spinnerImage
        errorViewTransform: errorPart; errorViewText: errorLabel; retryButton: retryButton; retryButtonText: retryLabel
    }

    SceneObject {
        id: spinnerPart
        objectName: "Spinner"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        SceneObject {
            objectName: "Graphic"
            anchorMin: Qt.point(0.5, 0.5); anchorMax: Qt.point(0.5, 0.5); pivot: Qt.point(0.5, 0)
            anchoredPosition: Qt.point(0, 4); sizeDelta: Qt.point(48, 48)
            LayoutElement { id: pivotSize; preferredWidth: 48; preferredHeight: 48 }
            SceneObject {
                id: pivot
                objectName: "Pivot"
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                Picture { id: spinnerImage; source: "controls/spinner"; color: "#0074f2"; raycastTarget: false }
            }
        }
        SceneObject {
            id: textArea
            objectName: "ProgressText"
            anchorMin: Qt.point(0.5, 0.5); anchorMax: Qt.point(0.5, 0.5); pivot: Qt.point(0.5, 1)
            anchoredPosition: Qt.point(0, -8); sizeDelta: Qt.point(300, 44)
            TextElement {
                id: progressText; fontFamily: "Inter"; fontSize: 15; color: "#0c2645"; wordWrap: true
                horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Top; raycastTarget: false
            }
            LocalizedTextLabel { id: progressLabel; textObject: progressText }
        }
    }
    SceneObject {
        id: errorPart
        objectName: "ErrorPart"
        active: false
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        SceneObject {
            objectName: "ErrorText"
            anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(0.5, 0)
            anchoredPosition: Qt.point(0, 8); sizeDelta: Qt.point(-48, 64)
            TextElement {
                id: errorText; fontFamily: "Inter"; fontSize: 15; lineSpacing: 20; color: "#0c2645"; wordWrap: true
                horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Bottom; raycastTarget: false
            }
            LocalizedTextLabel { id: errorLabel; textObject: errorText }
        }
        SceneObject {
            objectName: "RetryButton"
            anchorMin: Qt.point(0.5, 0.5); anchorMax: Qt.point(0.5, 0.5); pivot: Qt.point(0.5, 1)
            anchoredPosition: Qt.point(0, -8); sizeDelta: Qt.point(180, 44)
            Picture {
                id: retryFace; source: "controls/rounded-border"; color: "#0074f2"; drawMode: Picture.Sliced
                borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12
            }
            Button { id: retryButton; targetGraphic: retryFace; pressedColor: "#990074f2" }
            SceneObject {
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-16, 0)
                TextElement {
                    id: retryText; fontFamily: "Inter"; fontWeight: 600; fontSize: 15; color: "#0074f2"
                    fontStyles: TextElement.UpperCase
                    horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false
                }
                LocalizedTextLabel { id: retryLabel; textObject: retryText }
            }
        }
    }
}
