import Varnholm.Platform
import Varnholm.Shell
import Varnholm.Parking
import Varnholm.Shopping

// The parking halls: a link to the map, then one tile per hall; a white veil while they load.
SceneObject {
    objectName: "ParkingPlacesContainerControl"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
    ParkingPlacesContainerControl { placePool: pool; progressContainer: progress; overlay: veil; seeMapButton: mapTap }

    SceneObject {
        objectName: "Viewport"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        RectMask {}
        Picture { color: "#00FFFFFF"; raycastTarget: true }
        ScrollRect { content: tiles; horizontal: false; vertical: true }
        SceneObject {
            id: tiles
            objectName: "Halls"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
            sizeDelta: Qt.point(0, 0)
            VerticalLayoutGroup { spacing: 12; paddingLeft: 16; paddingRight: 16; paddingTop: 8; paddingBottom: 16; childControlWidth: true; childControlHeight: true; childForceExpandWidth: true; childForceExpandHeight: false }
            ContentSizeFitter { verticalFit: ContentSizeFitter.PreferredSize }
            SceneObject {
                objectName: "SeeMap"
                LayoutElement { preferredHeight: 44 }
                Picture { id: mapFace; color: "#00FFFFFF"; raycastTarget: true }
                Button { id: mapTap; targetGraphic: mapFace; pressedColor: "#110074F2" }
                SceneObject {
                    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                    TextElement { id: chooseText; fontSize: 13; fontWeight: 600; fontStyles: 8; color: "#5B6B7F"; verticalAlignment: TextElement.Middle; raycastTarget: false }
                    LocalizedTextLabel { localizedKey: "Parking.SelectArea.Title"; textObject: chooseText }
                }
                SceneObject {
                    anchorMin: Qt.point(0.5, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                    TextElement { id: mapText; fontSize: 14; fontWeight: 600; color: "#0074F2"; horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle; raycastTarget: false }
                    LocalizedTextLabel { localizedKey: "Parking.SelectArea.SeeMap"; textObject: mapText }
                }
            }
            SceneObject {
                id: places
                objectName: "Places"
                VerticalLayoutGroup { spacing: 12; childControlWidth: true; childControlHeight: true; childForceExpandWidth: true; childForceExpandHeight: false }
                ContentSizeFitter { verticalFit: ContentSizeFitter.PreferredSize }
                ObjectPooler { id: pool; templatePath: "parking/ParkingPlaceHost"; container: places }
            }
        }
    }
    SceneObject {
        objectName: "Veil"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        active: false
        Picture { id: veil; color: "#00FFFFFF"; raycastTarget: true }
    }
    SceneObject {
        id: progress
        objectName: "Progress"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        active: false
    }
}
