import Varnholm.Platform
import Varnholm.Shell

// One item of an action bar: its label over a marker that grows when selected.
SceneObject {
    objectName: "ActionBarItem"
    sizeDelta: Qt.point(100, 48)
    LayoutElement { flexibleWidth: 1 }
    Picture { id: background; color: "#00FFFFFF"; raycastTarget: true }
    Button { id: tap; targetGraphic: background; pressedColor: "#1AFFFFFF" }
    ActionBarItem {
        button: tap
        backgroundImage: background
        imageComponent: icon
        label: text
        localizer: localizer
        labelSelectedColor: "white"
        labelDeselectedColor: "#B8C7DA"
        selectIndicator: marker
    }
    SceneObject {
        objectName: "Icon"
        active: false
        anchorMin: Qt.point(0.5, 1)
        anchorMax: Qt.point(0.5, 1)
        pivot: Qt.point(0.5, 1)
        sizeDelta: Qt.point(24, 24)
        TextElement { id: icon; fontFamily: "Material Icons"; fontSize: 20; horizontalAlignment: TextElement.Center }
    }
    SceneObject {
        anchorMin: Qt.point(0, 0)
        anchorMax: Qt.point(1, 1)
        sizeDelta: Qt.point(-8, 0)
        TextElement { id: text; fontSize: 14; fontWeight: 600; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; overflow: TextElement.Ellipsis }
        LocalizedTextLabel { id: localizer; textObject: text }
    }
    SceneObject {
        id: marker
        objectName: "SelectionMarker"
        anchorMin: Qt.point(0, 0)
        anchorMax: Qt.point(1, 0)
        pivot: Qt.point(0.5, 0)
        sizeDelta: Qt.point(0, 3)
        Picture { color: "#0074F2" }
    }
}
