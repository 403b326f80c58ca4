import QtQuick
import Varnholm.Platform
import Varnholm.Shell
import Varnholm.Shopping

// One receipt of the list, or one banner of the offers strip: a navy card with up to four lines,
// the first one large, and a map button for parking.
SceneObject {
    objectName: "ReceiptRow"
    sizeDelta: Qt.point(343, 132)
    LayoutElement { preferredHeight: 132 }
    ReceiptView {
        normalBackground: face
        firstRowHeader: firstHeader; firstRowValue: firstValue
        secondRowHeader: secondHeaderLabel; secondRowValue: secondValue
        thirdRowHeader: thirdHeaderLabel; thirdRowValue: thirdValue
        fourthRowHeader: fourthHeaderLabel; fourthRowValue: fourthValue; fourthRow: fourth
        button: tap; locationButton: mapTap
    }
    Picture { id: face; source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "#0C2645"; raycastTarget: true }
    Button { id: tap; targetGraphic: face; pressedColor: "#1B3A5F" }
    SceneObject {
        objectName: "FirstRow"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, -12); sizeDelta: Qt.point(-32, 28)
        SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0.68, 1); pivot: Qt.point(0, 0.5); sizeDelta: Qt.point(0, 0)
            TextElement { id: firstHeader; fontSize: 17; fontWeight: 700; color: "white"; overflow: TextElement.Ellipsis; verticalAlignment: TextElement.Middle } }
        SceneObject { anchorMin: Qt.point(0.68, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(1, 0.5); sizeDelta: Qt.point(0, 0)
            TextElement { id: firstValue; fontSize: 17; fontWeight: 700; color: "white"; horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle } }
    }
    SceneObject {
        objectName: "SecondRow"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, -46); sizeDelta: Qt.point(-32, 20)
        SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0.36, 1); pivot: Qt.point(0, 0.5); sizeDelta: Qt.point(0, 0)
            TextElement { id: secondHeader; fontSize: 13; color: "#B8C7DA"; overflow: TextElement.Ellipsis; verticalAlignment: TextElement.Middle }
            LocalizedTextLabel { id: secondHeaderLabel; textObject: secondHeader } }
        SceneObject { anchorMin: Qt.point(0.36, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(1, 0.5); sizeDelta: Qt.point(0, 0)
            TextElement { id: secondValue; fontSize: 13; fontWeight: 600; color: "white"; overflow: TextElement.Ellipsis; horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle } }
    }
    SceneObject {
        objectName: "ThirdRow"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, -72); sizeDelta: Qt.point(-32, 20)
        SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0.36, 1); pivot: Qt.point(0, 0.5); sizeDelta: Qt.point(0, 0)
            TextElement { id: thirdHeader; fontSize: 13; color: "#B8C7DA"; overflow: TextElement.Ellipsis; verticalAlignment: TextElement.Middle }
            LocalizedTextLabel { id: thirdHeaderLabel; textObject: thirdHeader } }
        SceneObject { anchorMin: Qt.point(0.36, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(1, 0.5)
            // The lower rows make way for the map button where it shows.
            anchoredPosition: Qt.point(mapButton.active ? -40 : 0, 0); sizeDelta: Qt.point(mapButton.active ? -40 : 0, 0)
            TextElement { id: thirdValue; fontSize: 13; fontWeight: 600; color: "white"; overflow: TextElement.Ellipsis; horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle } }
    }
    SceneObject {
        id: fourth
        objectName: "FourthRow"
        active: false
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, -98); sizeDelta: Qt.point(-32, 20)
        SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0.36, 1); pivot: Qt.point(0, 0.5); sizeDelta: Qt.point(0, 0)
            TextElement { id: fourthHeader; fontSize: 13; color: "#B8C7DA"; overflow: TextElement.Ellipsis; verticalAlignment: TextElement.Middle }
            LocalizedTextLabel { id: fourthHeaderLabel; textObject: fourthHeader } }
        SceneObject { anchorMin: Qt.point(0.36, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(1, 0.5)
            // The lower rows make way for the map button where it shows.
            anchoredPosition: Qt.point(mapButton.active ? -40 : 0, 0); sizeDelta: Qt.point(mapButton.active ? -40 : 0, 0)
            TextElement { id: fourthValue; fontSize: 13; fontWeight: 600; color: "white"; overflow: TextElement.Ellipsis; horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle } }
    }
    SceneObject {
        id: mapButton
        objectName: "MapButton"
        active: false
        anchorMin: Qt.point(1, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(1, 0)
        anchoredPosition: Qt.point(-8, 4); sizeDelta: Qt.point(44, 44)
        Picture { id: mapFace; color: "#00FFFFFF"; raycastTarget: true }
        Button { id: mapTap; targetGraphic: mapFace; pressedColor: "#330074F2" }
        SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
            TextElement { text: "map"; fontFamily: "Material Icons"; fontSize: 22; color: "white"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle } }
    }
}
