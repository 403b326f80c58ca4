import Varnholm.Platform

// One choice in a form's open drop-down list: a 44-unit row that darkens while pressed.
SceneObject {
    objectName: "FormDropDownItem"
    anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
    sizeDelta: Qt.point(0, 44)
    LayoutElement { minHeight: 44; preferredHeight: 44 }

    Picture {
        id: fill
        source: "controls/rounded-fill"; drawMode: Picture.Sliced
        borderLeft: 8; borderRight: 8; borderTop: 8; borderBottom: 8
    }
    Button { targetGraphic: fill; normalColor: "#ffffff"; pressedColor: "#e6edf5"; fadeDuration: 0.1 }
    SceneObject {
        objectName: "Text"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-32, 0)
        TextElement {
            fontFamily: "Inter"; fontSize: 16; color: "#0c2645"
            verticalAlignment: TextElement.Middle; overflow: TextElement.Ellipsis; raycastTarget: false
        }
    }
}
