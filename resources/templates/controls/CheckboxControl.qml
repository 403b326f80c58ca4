import Varnholm.Platform
import Varnholm.Shell
import Varnholm.Controls

// A 24-unit box, its text beside it and an optional underlined link, on a 48-unit row that ticks
// the box wherever it is tapped.
SceneObject {
    id: root
    objectName: "CheckboxControl"
    sizeDelta: Qt.point(343, 48)

    CheckboxControl {
        controlRect: root; toggle: toggle; boxElement: boxElement; boxBorder: boxBorder
        text: textLabel; linkText: linkText; linkButton: linkButton
        textAreaElement: textAreaElement; textRow: textRow
    }
    LayoutElement { minHeight: 44; preferredHeight: 48 }
    HorizontalLayoutGroup { childControlWidth: true; childControlHeight: true; childForceExpandWidth: false; childForceExpandHeight: true }
    // The whole row ticks the box; the link above it keeps its own taps.
    Picture { id: surface; source: "controls/pixel"; color: "transparent" }
    Toggle { id: toggle; targetGraphic: surface; graphic: checkMark }

    SceneObject {
        objectName: "Box"
        LayoutElement { id: boxElement; preferredWidth: 36; minWidth: 0 }
        SceneObject {
            objectName: "Border"
            anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(0, 0.5); pivot: Qt.point(0, 0.5)
            sizeDelta: Qt.point(24, 24)
            Picture { id: boxBorder; source: "ui/checkbox-box"; color: "#0c2645"; raycastTarget: false }
            SceneObject {
                objectName: "Check"
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                Picture { id: checkMark; source: "ui/checkbox-checked"; raycastTarget: false }
            }
        }
    }
    SceneObject {
        objectName: "TextArea"
        LayoutElement { id: textAreaElement; flexibleWidth: 1; preferredWidth: 0 }
        SceneObject {
            objectName: "TextRow"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 0.5)
            sizeDelta: Qt.point(280, 0)
            HorizontalLayoutGroup {
                id: textRow; spacing: 4
                childControlWidth: true; childControlHeight: true
                childForceExpandWidth: false; childForceExpandHeight: true
            }
            ContentSizeFitter { horizontalFit: ContentSizeFitter.PreferredSize }
            SceneObject {
                objectName: "Text"
                TextElement {
                    id: textElement; fontFamily: "Inter"; fontSize: 15; color: "#0c2645"
                    verticalAlignment: TextElement.Middle; raycastTarget: false
                }
                LocalizedTextLabel { id: textLabel; textObject: textElement }
            }
            SceneObject {
                objectName: "Link"
                active: false
                TextElement {
                    id: linkText; fontFamily: "Inter"; fontWeight: 500; fontSize: 15; color: "#0074f2"
                    fontStyles: TextElement.Underline; verticalAlignment: TextElement.Middle
                }
                Button { id: linkButton; targetGraphic: linkText }
            }
        }
    }
}
