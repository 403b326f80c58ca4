import Varnholm.Platform
import Varnholm.Shell

// A text link of the side menu's footer, 44 units tall.
SceneObject {
    property alias button: tap
    property alias key: localizer.localizedKey
    sizeDelta: Qt.point(0, 44)
    Picture { id: hit; color: "#00FFFFFF"; raycastTarget: true }
    Button { id: tap; targetGraphic: hit; pressedColor: "#1AFFFFFF" }
    SceneObject {
        anchorMin: Qt.point(0, 0)
        anchorMax: Qt.point(1, 1)
        sizeDelta: Qt.point(0, 0)
        TextElement { id: label; fontSize: 14; color: "#B8C7DA"; verticalAlignment: TextElement.Middle }
        LocalizedTextLabel { id: localizer; textObject: label }
    }
}
