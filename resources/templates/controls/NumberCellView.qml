import Varnholm.Platform
import Varnholm.Controls

// One row of a picker wheel: a number or a short text, centred.
SceneObject {
    objectName: "Cell"
    anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
    sizeDelta: Qt.point(0, 36)
    NumberCellView { text: text }
    TextElement {
        id: text
        fontFamily: "Inter"; fontWeight: 500; fontSize: 22; color: "#9fb3c8"
        horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle
        raycastTarget: false
    }
}
