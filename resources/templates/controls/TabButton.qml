import Varnholm.Platform
import Varnholm.Shell
import Varnholm.Controls

// A 48-unit tab: its label centred on the tab's colour.
SceneObject {
    id: root
    objectName: "TabButton"
    sizeDelta: Qt.point(120, 48)

    TabButton { button: button; label: localized; background: background }
    LayoutElement { minHeight: 48; preferredHeight: 48; flexibleWidth: 1 }
    Picture { id: background; source: "controls/pixel"; color: "#0c2645" }
    Button { id: button; targetGraphic: background; pressedColor: "#d9ffffff" }
    SceneObject {
        objectName: "Label"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-8, 0)
        TextElement {
            id: label; fontFamily: "Inter"; fontWeight: 600; fontSize: 14; color: "#ffffff"
            horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle
            overflow: TextElement.Ellipsis; raycastTarget: false
        }
        LocalizedTextLabel { id: localized; textObject: label }
    }
}
