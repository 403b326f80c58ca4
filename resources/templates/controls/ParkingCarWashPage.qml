import QtQuick
import Varnholm.Platform
import Varnholm.Shell
import Varnholm.Parking
import "."

// The car-wash page: the wash types, the licence plate and the car model.
SceneObject {
    objectName: "ParkingCarWashPage"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
    ParkingCarWashPage { types: types; licensePlateHost: plateHost; carModelHost: modelHost; canvasGroup: group }
    CanvasGroup { id: group }
    SceneObject {
        objectName: "Viewport"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        RectMask {}
        Picture { color: "#00FFFFFF"; raycastTarget: true }
        ScrollRect { content: content; horizontal: false; vertical: true }
        SceneObject {
            id: content
            objectName: "Content"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
            sizeDelta: Qt.point(0, 0)
            VerticalLayoutGroup { spacing: 14; paddingLeft: 16; paddingRight: 16; paddingTop: 16; paddingBottom: 24; childControlWidth: true; childControlHeight: true; childForceExpandWidth: true; childForceExpandHeight: false }
            ContentSizeFitter { verticalFit: ContentSizeFitter.PreferredSize }
            SceneObject {
                objectName: "Header"
                LayoutElement { preferredHeight: 20 }
                TextElement { id: headerText; fontSize: 14; lineSpacing: 19; color: "#5B6B7F"; verticalAlignment: TextElement.Middle; raycastTarget: false }
                LocalizedTextLabel { localizedKey: "Addons.CarWash.Header"; textObject: headerText; capitalize: true }
            }
            SceneObject {
                id: types
                objectName: "WashTypes"
                VerticalLayoutGroup { spacing: 10; paddingBottom: 9; childControlWidth: true; childControlHeight: true; childForceExpandWidth: true; childForceExpandHeight: false }
                ContentSizeFitter { verticalFit: ContentSizeFitter.PreferredSize }
            }
            ParkingNote { key: "Addons.CarWash.MandatoryFields" }
            SceneObject {
                objectName: "LicensePlate"
                LayoutElement { preferredHeight: 56 }
                ContentHostControl { id: plateHost; shouldChildConsumeHost: true }
            }
            SceneObject {
                objectName: "CarModel"
                LayoutElement { preferredHeight: 56 }
                ContentHostControl { id: modelHost; shouldChildConsumeHost: true }
            }
            ParkingNote { key: "Addons.CarWash.CarModelInstruction" }
        }
    }
}
