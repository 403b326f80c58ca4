import Varnholm.Platform
import Varnholm.Shell
import Varnholm.Controls

// A white tile: a 140-unit picture across the top, then the title, two lines of description and
// a blue button along the bottom.
SceneObject {
    id: root
    objectName: "NavigationTileControl"
    anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
    sizeDelta: Qt.point(0, 300)

    NavigationTileControl {
        imageFitter: fitter; title: title; description: description; buttonText: buttonLabel; button: button
    }
    LayoutElement { minHeight: 300; preferredHeight: 300 }
    Picture {
        source: "controls/card-fill"; drawMode: Picture.Sliced; raycastTarget: false
        borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12
    }
    SceneObject {
        id: pictureArea
        objectName: "Picture"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        sizeDelta: Qt.point(0, 140)
        RectMask {}
        SceneObject {
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
            Picture { id: picture; color: "#ffffff"; raycastTarget: false }
            GraphicAspectRatioFitter { id: fitter; targetGraphic: picture; defaultTexture: "controls/card-fill" }
        }
    }
    SceneObject {
        objectName: "Title"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, -152); sizeDelta: Qt.point(-32, 26)
        TextElement { id: titleText; fontFamily: "Inter"; fontWeight: 600; fontSize: 18; color: "#0c2645"; verticalAlignment: TextElement.Middle }
        LocalizedTextLabel { id: title; textObject: titleText }
    }
    SceneObject {
        objectName: "Description"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, -182); sizeDelta: Qt.point(-32, 44)
        TextElement { id: descriptionText; fontFamily: "Inter"; fontSize: 14; lineSpacing: 20; color: "#4a5a6e"; wordWrap: true; overflow: TextElement.Ellipsis }
        LocalizedTextLabel { id: description; textObject: descriptionText }
    }
    SceneObject {
        objectName: "Button"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0)
        anchoredPosition: Qt.point(0, 16); sizeDelta: Qt.point(-32, 44)
        Picture {
            id: buttonFill; source: "controls/rounded-fill"; color: "#0074f2"; drawMode: Picture.Sliced
            borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12
        }
        Button { id: button; targetGraphic: buttonFill; pressedColor: "#cce0f5" }
        SceneObject {
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-16, 0)
            TextElement {
                id: buttonText; fontFamily: "Inter"; fontWeight: 500; fontSize: 16; color: "#ffffff"
                fontStyles: TextElement.UpperCase
                horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false
            }
            LocalizedTextLabel { id: buttonLabel; textObject: buttonText }
        }
    }
}
