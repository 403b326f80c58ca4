import Varnholm.Platform
import Varnholm.Controls

// The heading at the top of a form page.
SceneObject {
    objectName: "FormPageHeading"
    property alias textKey: label.localizedKey
    sizeDelta: Qt.point(343, 40)
    LayoutElement { minHeight: 40; preferredHeight: 40 }
    TextElement {
        id: text
        fontFamily: "Inter"; fontWeight: 700; fontSize: 20; color: "#0c2645"
        verticalAlignment: TextElement.Middle; raycastTarget: false
    }
    LocalizedTextLabel { id: label; textObject: text }
}
