import Varnholm.Platform
import Varnholm.Controls

// Minus, the number and plus in one 44-unit row; a button at its bound fades.
SceneObject {
    id: root
    objectName: "NumberSelector"
    sizeDelta: Qt.point(140, 44)

    NumberSelector { decreaseButton: minus; increaseButton: plus; numberText: number }
    SceneObject {
        objectName: "Minus"
        anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(0, 0.5); pivot: Qt.point(0, 0.5); sizeDelta: Qt.point(44, 44)
        Picture { id: minusFace; source: "controls/circle"; color: "#0074f2" }
        Button { id: minus; targetGraphic: minusFace; pressedColor: "#cce0f5"; disabledColor: "#59ffffff" }
        SceneObject {
            anchorMin: Qt.point(0.5, 0.5); anchorMax: Qt.point(0.5, 0.5); sizeDelta: Qt.point(22, 22)
            Picture { source: "ui/icon-minus"; raycastTarget: false }
        }
    }
    SceneObject {
        objectName: "Number"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-96, 0)
        TextElement {
            id: number; fontFamily: "Inter"; fontWeight: 600; fontSize: 18; color: "#0c2645"
            horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false
        }
    }
    SceneObject {
        objectName: "Plus"
        anchorMin: Qt.point(1, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(1, 0.5); sizeDelta: Qt.point(44, 44)
        Picture { id: plusFace; source: "controls/circle"; color: "#0074f2" }
        Button { id: plus; targetGraphic: plusFace; pressedColor: "#cce0f5"; disabledColor: "#59ffffff" }
        SceneObject {
            anchorMin: Qt.point(0.5, 0.5); anchorMax: Qt.point(0.5, 0.5); sizeDelta: Qt.point(22, 22)
            Picture { source: "ui/icon-plus"; raycastTarget: false }
        }
    }
}
