import QtQuick
import Varnholm.Platform
import Varnholm.Shell
import Varnholm.Shopping

// One service of the directory list: a picture card with its name, place and what a tap leads to.
SceneObject {
    objectName: "ServiceListCell"
    sizeDelta: Qt.point(343, 246)
    ServiceListItemCellView {}
    ServiceListItemView { picture: servicePicture; defaultPicture: "shopping/store-default"; titleText: name; locationText: place; button: tap; bookNowMark: bookNow; learnMoreMark: learnMore }
    SceneObject {
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-32, -8)
        Picture { id: face; source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "white"; raycastTarget: true }
        Button { id: tap; targetGraphic: face; pressedColor: "#DDE3EA" }
        SceneObject { anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); anchoredPosition: Qt.point(0, -8); sizeDelta: Qt.point(-16, 150)
            Picture { id: servicePicture; preserveAspect: true } }
        SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0, 0); anchoredPosition: Qt.point(16, 44); sizeDelta: Qt.point(-32, 26)
            TextElement { id: name; fontSize: 17; fontWeight: 700; color: "#0C2645"; overflow: TextElement.Ellipsis; verticalAlignment: TextElement.Middle } }
        SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0, 0); anchoredPosition: Qt.point(16, 16); sizeDelta: Qt.point(-150, 24)
            TextElement { id: place; fontSize: 14; color: "#4A5B70"; overflow: TextElement.Ellipsis; verticalAlignment: TextElement.Middle } }
        SceneObject { id: bookNow; objectName: "BookNow"; anchorMin: Qt.point(1, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(1, 0); anchoredPosition: Qt.point(-16, 14); sizeDelta: Qt.point(110, 28)
            Picture { source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "#0074F2" }
            SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-8, 0)
                TextElement { id: bookText; fontSize: 13; fontWeight: 700; color: "white"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle }
                LocalizedTextLabel { textObject: bookText; localizedKey: "ServiceList.BookNow" } } }
        SceneObject { id: learnMore; objectName: "LearnMore"; anchorMin: Qt.point(1, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(1, 0); anchoredPosition: Qt.point(-16, 14); sizeDelta: Qt.point(110, 28)
            SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                TextElement { id: learnText; fontSize: 13; fontWeight: 700; color: "#0074F2"; horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle }
                LocalizedTextLabel { textObject: learnText; localizedKey: "ServiceList.LearnMore" } } }
    }
}
