import Varnholm.Platform
import Varnholm.Controls

// A message or question on a white panel over the dimmed screen: the title, the message and the
// buttons, right-aligned under it.
SceneObject {
    id: root
    objectName: "MultiChoicePopup"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)

    MultiChoicePopup {
        popupRect: panel
        popupCanvasGroup: group
        title: title
        message: message
        buttonContainer: buttons
    }
    CanvasGroup { id: group }
    // The dimmed screen behind takes every tap while the popup is open.
    Picture { source: "controls/pixel"; color: "#800c2645" }

    SceneObject {
        id: panel
        objectName: "Panel"
        anchorMin: Qt.point(0.5, 0.5); anchorMax: Qt.point(0.5, 0.5); sizeDelta: Qt.point(327, 160)
        Picture {
            source: "controls/rounded-fill"
            drawMode: Picture.Sliced
            borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12
            color: "#ffffff"
        }
        VerticalLayoutGroup {
            paddingLeft: 24; paddingRight: 24; paddingTop: 24; paddingBottom: 16
            spacing: 16
            childControlWidth: true; childControlHeight: true
            childForceExpandWidth: true; childForceExpandHeight: false
        }
        ContentSizeFitter { verticalFit: ContentSizeFitter.PreferredSize }

        SceneObject {
            objectName: "Title"
            sizeDelta: Qt.point(279, 28)
            TextElement {
                id: title
                fontFamily: "Inter"; fontWeight: 600; fontSize: 20
                color: "#0c2645"
                wordWrap: true; raycastTarget: false
            }
        }
        SceneObject {
            objectName: "Message"
            sizeDelta: Qt.point(279, 40)
            TextElement {
                id: message
                fontFamily: "Inter"; fontSize: 16; lineSpacing: 20
                color: "#3b4a5e"
                wordWrap: true; raycastTarget: false
            }
        }
        SceneObject {
            objectName: "Buttons"
            sizeDelta: Qt.point(279, 44)
            LayoutElement { minHeight: 44; preferredHeight: 44 }
            // The row is as wide as its buttons; this puts it at the panel's right edge.
            HorizontalLayoutGroup {
                childAlignment: LayoutGroup.UpperRight
                childControlWidth: false; childControlHeight: false
                childForceExpandWidth: false; childForceExpandHeight: false
            }
            ContentHostControl { id: buttons }
        }
    }
}
