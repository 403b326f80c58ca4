import Varnholm.Platform
import Varnholm.Controls

// A popup whose body is any stack layout, on a white panel over the dimmed screen.
SceneObject {
    objectName: "Popup"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)

    Popup { popupRect: panel; popupCanvasGroup: group; content: content }
    CanvasGroup { id: group }
    // The dimmed screen behind takes every tap while the popup is open.
    Picture { source: "controls/pixel"; color: "#800c2645" }

    SceneObject {
        id: panel
        objectName: "Panel"
        anchorMin: Qt.point(0.5, 0.5); anchorMax: Qt.point(0.5, 0.5); sizeDelta: Qt.point(327, 200)
        Picture {
            source: "controls/rounded-fill"
            drawMode: Picture.Sliced
            borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12
            color: "#ffffff"
        }
        VerticalLayoutGroup {
            paddingLeft: 24; paddingRight: 24; paddingTop: 24; paddingBottom: 16
            childControlWidth: true; childControlHeight: true
            childForceExpandWidth: true; childForceExpandHeight: false
        }
        ContentSizeFitter { verticalFit: ContentSizeFitter.PreferredSize }
        SceneObject {
            objectName: "Content"
            sizeDelta: Qt.point(279, 112)
            // As high as the hosted layout, so that the panel follows its content.
            VerticalLayoutGroup {
                childControlWidth: true; childControlHeight: false
                childForceExpandWidth: true; childForceExpandHeight: false
            }
            LayoutElement { minHeight: 44 }
            ContentHostControl { id: content }
        }
    }
}
