import Varnholm.Platform
import Varnholm.Shell

// One entry of the side menu: icon and label on a 52-unit row.
SceneObject {
    objectName: "SideMenuEntry"
    sizeDelta: Qt.point(0, 52)
    LayoutElement { minHeight: 52; preferredHeight: 52 }
    Picture { id: background; color: "#00FFFFFF"; raycastTarget: true }
    Button { id: tap; targetGraphic: background; pressedColor: "#1AFFFFFF" }
    ActionBarItem {
        button: tap
        backgroundImage: background
        imageComponent: icon
        label: text
        localizer: localizer
        labelSelectedColor: "white"
        labelDeselectedColor: "white"
    }
    SceneObject {
        objectName: "Icon"
        anchorMin: Qt.point(0, 0)
        anchorMax: Qt.point(0, 1)
        pivot: Qt.point(0, 0.5)
        anchoredPosition: Qt.point(24, 0)
        sizeDelta: Qt.point(24, 0)
        TextElement {
            id: icon
            fontFamily: "Material Icons"
            fontSize: 24
            color: "white"
            horizontalAlignment: TextElement.Center
            verticalAlignment: TextElement.Middle
        }
    }
    SceneObject {
        objectName: "Label"
        anchorMin: Qt.point(0, 0)
        anchorMax: Qt.point(1, 1)
        pivot: Qt.point(0, 0.5)
        anchoredPosition: Qt.point(64, 0)
        sizeDelta: Qt.point(-80, 0)
        TextElement {
            id: text
            fontSize: 17
            fontWeight: 500
            color: "white"
            verticalAlignment: TextElement.Middle
            overflow: TextElement.Ellipsis
        }
        LocalizedTextLabel { id: localizer; textObject: text; localizedKey: "" }
    }
}
