import Varnholm.Platform
import Varnholm.Controls

// Progress, then success or failure, in the place of the popup or screen that embeds it.
SceneObject {
    objectName: "FullScreenProgress"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)

    FullScreenProgressControl {
        progressContainer: progress; graphicsPivot: pivot; progressText: progressText
        successContainer: success; successIconMask: successMask
        successHeaderText: successHeader; successMessageText: successMessage
        failureContainer: failure; failureIconMask: failureMask
        failureHeaderText: failureHeader; failureMessageText: failureMessage
    }
    Picture { source: "controls/pixel"; color: "#ffffff" }

    SceneObject {
        id: progress
        objectName: "Progress"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        SceneObject {
            id: pivot
            objectName: "GraphicsPivot"
            anchorMin: Qt.point(0.5, 0.6); anchorMax: Qt.point(0.5, 0.6); sizeDelta: Qt.point(72, 72)
            Picture { source: "results/progress"; raycastTarget: false }
        }
        SceneObject {
            objectName: "Text"
            anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(0.5, 1)
            anchoredPosition: Qt.point(0, -16); sizeDelta: Qt.point(-48, 56)
            TextElement {
                id: progressText
                fontFamily: "Inter"; fontWeight: 500; fontSize: 17; color: "#0c2645"
                horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Top
                wordWrap: true; raycastTarget: false
            }
        }
    }
    SceneObject {
        id: success
        objectName: "Success"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        active: false
        SceneObject {
            objectName: "Icon"
            anchorMin: Qt.point(0.5, 0.62); anchorMax: Qt.point(0.5, 0.62); sizeDelta: Qt.point(80, 80)
            Picture { source: "results/success"; raycastTarget: false }
            SceneObject {
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(4, 4)
                Picture {
                    id: successMask
                    source: "controls/pixel"; color: "#ffffff"
                    drawMode: Picture.Filled; fillMethod: Picture.Vertical; fillAmount: 1
                    raycastTarget: false
                }
            }
        }
        SceneObject {
            objectName: "Header"
            anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(0.5, 1)
            anchoredPosition: Qt.point(0, -8); sizeDelta: Qt.point(-32, 28)
            TextElement {
                id: successHeader
                fontFamily: "Inter"; fontWeight: 600; fontSize: 20; color: "#0c2645"
                horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle
                wordWrap: true; raycastTarget: false
            }
        }
        SceneObject {
            objectName: "Message"
            anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(0.5, 1)
            anchoredPosition: Qt.point(0, -44); sizeDelta: Qt.point(-48, 64)
            TextElement {
                id: successMessage
                fontFamily: "Inter"; fontSize: 15; lineSpacing: 20; color: "#546378"
                horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Top
                wordWrap: true; raycastTarget: false
            }
        }
    }
    SceneObject {
        id: failure
        objectName: "Failure"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        active: false
        SceneObject {
            objectName: "Icon"
            anchorMin: Qt.point(0.5, 0.62); anchorMax: Qt.point(0.5, 0.62); sizeDelta: Qt.point(80, 80)
            Picture { source: "results/failure"; raycastTarget: false }
            SceneObject {
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(4, 4)
                Picture {
                    id: failureMask
                    source: "controls/pixel"; color: "#ffffff"
                    drawMode: Picture.Filled; fillMethod: Picture.Vertical; fillAmount: 1
                    raycastTarget: false
                }
            }
        }
        SceneObject {
            objectName: "Header"
            anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(0.5, 1)
            anchoredPosition: Qt.point(0, -8); sizeDelta: Qt.point(-32, 28)
            TextElement {
                id: failureHeader
                fontFamily: "Inter"; fontWeight: 600; fontSize: 20; color: "#0c2645"
                horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle
                wordWrap: true; raycastTarget: false
            }
        }
        SceneObject {
            objectName: "Message"
            anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(0.5, 1)
            anchoredPosition: Qt.point(0, -44); sizeDelta: Qt.point(-48, 64)
            TextElement {
                id: failureMessage
                fontFamily: "Inter"; fontSize: 15; lineSpacing: 20; color: "#546378"
                horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Top
                wordWrap: true; raycastTarget: false
            }
        }
    }
}
