import QtQuick
import Varnholm.Platform

// A 44-unit touch target with the blue information glyph.
SceneObject {
    property alias button: tap
    sizeDelta: Qt.point(44, 44)
    Picture { id: hit; color: "#00FFFFFF"; raycastTarget: true }
    Button { id: tap; targetGraphic: hit; pressedColor: "#220074F2" }
    SceneObject {
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        TextElement { text: "\ue88e"; fontFamily: "Material Icons"; fontSize: 22; color: "#0074F2"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false }
    }
}
