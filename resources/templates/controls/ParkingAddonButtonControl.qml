import QtQuick
import Varnholm.Platform
import Varnholm.Shell
import Varnholm.Parking

// One add-on: its picture on the left, the title, description and price beside it.
SceneObject {
    objectName: "ParkingAddonButtonControl"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
    ParkingAddonButtonControl {
        imageComponent: picture; buttonComponent: tap; addonTitle: titleLabel; addonDescription: descriptionLabel
        price: priceText; imageContainerRect: pictureBox; imageRect: pictureRect; shadowObject: shadow
    }
    Picture { id: hit; color: "#00FFFFFF"; raycastTarget: true }
    Button { id: tap; targetGraphic: hit; normalColor: "#00FFFFFF"; pressedColor: "#00FFFFFF"; disabledColor: "#00FFFFFF" }
    SceneObject {
        id: shadow
        objectName: "Shadow"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); anchoredPosition: Qt.point(0, -2); sizeDelta: Qt.point(0, 0)
        Picture { source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "#1A0C2645"; raycastTarget: false }
    }
    SceneObject {
        objectName: "Face"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        Picture { id: face; source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "white"; raycastTarget: false }
    }
    SceneObject {
        id: pictureBox
        objectName: "PictureBox"
        anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(0, 0.5); pivot: Qt.point(0, 0.5)
        anchoredPosition: Qt.point(16, 0); sizeDelta: Qt.point(76, 68)
        SceneObject {
            id: pictureRect
            anchorMin: Qt.point(0.5, 0.5); anchorMax: Qt.point(0.5, 0.5); sizeDelta: Qt.point(68, 68)
            Picture { id: picture; preserveAspect: true; raycastTarget: false }
        }
    }
    SceneObject {
        objectName: "Title"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 1)
        anchoredPosition: Qt.point(104, -16); sizeDelta: Qt.point(-120, 24)
        TextElement { id: titleText; fontSize: 17; fontWeight: 600; color: "#0C2645"; verticalAlignment: TextElement.Middle; overflow: TextElement.Ellipsis; raycastTarget: false }
        LocalizedTextLabel { id: titleLabel; textObject: titleText }
    }
    SceneObject {
        objectName: "Description"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 0.5)
        anchoredPosition: Qt.point(104, -4); sizeDelta: Qt.point(-120, -56)
        TextElement { id: descriptionText; fontSize: 13; lineSpacing: 18; color: "#5B6B7F"; wordWrap: true; verticalAlignment: TextElement.Middle; raycastTarget: false }
        LocalizedTextLabel { id: descriptionLabel; textObject: descriptionText }
    }
    SceneObject {
        objectName: "Price"
        anchorMin: Qt.point(1, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(1, 0)
        anchoredPosition: Qt.point(-16, 12); sizeDelta: Qt.point(120, 24)
        TextElement { id: priceText; fontSize: 18; fontWeight: 700; color: "#0074F2"; horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle; raycastTarget: false }
    }
}
