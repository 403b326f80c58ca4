import QtQuick
import Varnholm.Platform
import Varnholm.Shell
import Varnholm.Parking

// The premium-lane page: the price per person, what the lane is, the passengers and "add a passenger".
SceneObject {
    objectName: "ParkingPremiumLanePage"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
    ParkingPremiumLanePage { priceText: price; perPersonText: perPerson; passengers: cards; addMoreButton: addTap; canvasGroup: group }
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
            VerticalLayoutGroup { spacing: 16; paddingLeft: 16; paddingRight: 16; paddingTop: 16; paddingBottom: 24; childControlWidth: true; childControlHeight: true; childForceExpandWidth: true; childForceExpandHeight: false }
            ContentSizeFitter { verticalFit: ContentSizeFitter.PreferredSize }
            SceneObject {
                objectName: "PriceRow"
                LayoutElement { preferredHeight: 30 }
                // The price and "per person" side by side, whatever the price's width.
                SceneObject {
                    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 0.5); sizeDelta: Qt.point(0, 0)
                    HorizontalLayoutGroup { spacing: 8; childControlWidth: true; childControlHeight: true; childForceExpandWidth: false; childForceExpandHeight: true }
                    ContentSizeFitter { horizontalFit: ContentSizeFitter.PreferredSize }
                    SceneObject {
                        TextElement { id: price; fontSize: 20; fontWeight: 600; color: "#0C2645"; verticalAlignment: TextElement.Bottom; raycastTarget: false }
                    }
                    SceneObject {
                        TextElement { id: perPerson; fontSize: 14; fontWeight: 500; color: "#5B6B7F"; verticalAlignment: TextElement.Bottom; raycastTarget: false }
                    }
                }
            }
            SceneObject {
                objectName: "Info"
                LayoutElement { preferredHeight: 60 }
                TextElement { id: infoText; fontSize: 14; lineSpacing: 20; color: "#1D2B3A"; wordWrap: true; verticalAlignment: TextElement.Middle; raycastTarget: false }
                LocalizedTextLabel { localizedKey: "Parking.PremiumLane.InfoText"; textObject: infoText }
            }
            SceneObject {
                id: cards
                objectName: "Passengers"
                VerticalLayoutGroup { spacing: 10; childControlWidth: true; childControlHeight: true; childForceExpandWidth: true; childForceExpandHeight: false }
                ContentSizeFitter { verticalFit: ContentSizeFitter.PreferredSize }
            }
            SceneObject {
                objectName: "AddMore"
                LayoutElement { preferredHeight: 44 }
                Picture { id: addFace; color: "#00FFFFFF"; raycastTarget: true }
                Button { id: addTap; targetGraphic: addFace; pressedColor: "#110074F2" }
                SceneObject {
                    anchorMin: Qt.point(0.5, 0.5); anchorMax: Qt.point(0.5, 0.5); sizeDelta: Qt.point(220, 44)
                    SceneObject {
                        anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(0, 0.5); pivot: Qt.point(0, 0.5); sizeDelta: Qt.point(28, 28)
                        TextElement { text: "\ue147"; fontFamily: "Material Icons"; fontSize: 24; color: "#0074F2"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false }
                    }
                    SceneObject {
                        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 0.5)
                        anchoredPosition: Qt.point(36, 0); sizeDelta: Qt.point(-36, 0)
                        TextElement { id: addText; fontSize: 15; fontWeight: 600; color: "#0074F2"; verticalAlignment: TextElement.Middle; raycastTarget: false }
                        LocalizedTextLabel { localizedKey: "Parking.PremiumLane.AddMore"; textObject: addText }
                    }
                }
            }
        }
    }
}
