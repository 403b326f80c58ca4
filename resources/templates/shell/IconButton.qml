import Varnholm.Platform

// A 44-unit round touch target with one icon glyph. Structure and look only.
SceneObject {
    id: root
    property alias glyph: icon.text
    property alias glyphColor: icon.color
    property alias button: tap
    property alias icon: icon
    sizeDelta: Qt.point(44, 44)
    Picture { id: hit; color: "#00FFFFFF"; raycastTarget: true }
    Button { id: tap; targetGraphic: hit; pressedColor: "#33FFFFFF" }
    SceneObject {
        objectName: "Icon"
        anchorMin: Qt.point(0, 0)
        anchorMax: Qt.point(1, 1)
        sizeDelta: Qt.point(0, 0)
        TextElement {
            id: icon
            fontFamily: "Material Icons"
            fontSize: 24
            color: "white"
            horizontalAlignment: TextElement.Center
            verticalAlignment: TextElement.Middle
        }
    }
}
