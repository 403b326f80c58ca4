import QtQuick
import Varnholm.Platform
import Varnholm.Shell
import Varnholm.Parking

// The add-on sheet's first page: a header and the premium-lane, car-wash and coming-soon tiles.
SceneObject {
    objectName: "ParkingAddonSelectionPage"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
    ParkingAddonSelectionPage {
        optionsHeaderLabel: header; premiumLaneButton: lane; carWashButton: wash; comingSoonButton: soon; canvasGroup: group
    }
    CanvasGroup { id: group }
    SceneObject {
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        VerticalLayoutGroup { spacing: 12; paddingLeft: 16; paddingRight: 16; paddingTop: 16; paddingBottom: 8; childControlWidth: true; childControlHeight: true; childForceExpandWidth: true; childForceExpandHeight: false }
        SceneObject {
            objectName: "Header"
            LayoutElement { preferredHeight: 24 }
            TextElement { id: headerText; fontSize: 14; lineSpacing: 19; color: "#5B6B7F"; verticalAlignment: TextElement.Middle; raycastTarget: false }
            LocalizedTextLabel { id: header; textObject: headerText; capitalize: true }
        }
        SceneObject {
            objectName: "PremiumLaneTile"
            LayoutElement { preferredHeight: 108 }
            ContentHostControl { id: lane }
        }
        SceneObject {
            objectName: "CarWashTile"
            LayoutElement { preferredHeight: 108 }
            ContentHostControl { id: wash }
        }
        SceneObject {
            objectName: "ComingSoonTile"
            LayoutElement { preferredHeight: 108 }
            ContentHostControl { id: soon }
        }
    }
}
