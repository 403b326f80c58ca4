import Varnholm.Platform
import Varnholm.Controls

// A coloured panel over the dimmed screen; it starts below its place and transparent, and rises in.
SceneObject {
    objectName: "SplashPopup"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)

    SplashPopup { rect: panel; canvasGroup: group; popupBackground: background; content: content }
    CanvasGroup { id: group; alpha: 0 }
    Picture { source: "controls/pixel"; color: "#800c2645" }

    SceneObject {
        id: panel
        objectName: "Panel"
        anchorMin: Qt.point(0.5, 0.5); anchorMax: Qt.point(0.5, 0.5)
        anchoredPosition: Qt.point(0, -200); sizeDelta: Qt.point(327, 300)
        Picture {
            id: background
            source: "controls/rounded-fill"
            drawMode: Picture.Sliced
            borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12
            color: "#0074f2"
        }
        VerticalLayoutGroup {
            paddingLeft: 24; paddingRight: 24; paddingTop: 24; paddingBottom: 24
            childControlWidth: true; childControlHeight: true
            childForceExpandWidth: true; childForceExpandHeight: false
        }
        ContentSizeFitter { verticalFit: ContentSizeFitter.PreferredSize }
        SceneObject {
            objectName: "Content"
            sizeDelta: Qt.point(279, 112)
            // As high as the hosted layout, so that the panel follows its content; never wider than
            // the panel, so that a wide child cannot push the content off centre.
            VerticalLayoutGroup {
                childControlWidth: true; childControlHeight: false
                childForceExpandWidth: true; childForceExpandHeight: false
            }
            LayoutElement { minHeight: 44; minWidth: 0 }
            ContentHostControl { id: content }
        }
    }
}
