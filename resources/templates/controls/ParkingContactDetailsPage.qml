import QtQuick
import Varnholm.Platform
import Varnholm.Shell
import Varnholm.Parking
import "."

// The reservation's contact page: the chosen hall and period, the traveller's details, Next at the foot.
SceneObject {
    objectName: "ParkingContactDetailsPage"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
    ParkingContactDetailsPage {
        hallIcon: icon; hallName: hall; startText: start; endText: end
        emailHost: emailHost; phoneHost: phoneHost; licensePlateHost: plateHost; memberNumberHost: memberHost
        licensePlateInfo: plateInfo.button; memberNumberInfo: memberInfo.button; marketing: marketing
        nextButton: nextHost; priceText: price; canvasGroup: group
    }
    CanvasGroup { id: group }

    SceneObject {
        objectName: "Viewport"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        sizeDelta: Qt.point(0, -72); anchoredPosition: Qt.point(0, 0)
        RectMask {}
        Picture { color: "#00FFFFFF"; raycastTarget: true }
        ScrollRect { content: content; horizontal: false; vertical: true }
        SceneObject {
            id: content
            objectName: "Content"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
            sizeDelta: Qt.point(0, 0)
            VerticalLayoutGroup { spacing: 20; paddingLeft: 16; paddingRight: 16; paddingTop: 16; paddingBottom: 24; childControlWidth: true; childControlHeight: true; childForceExpandWidth: true; childForceExpandHeight: false }
            ContentSizeFitter { verticalFit: ContentSizeFitter.PreferredSize }

            SceneObject {
                objectName: "Hall"
                LayoutElement { preferredHeight: 80 }
                Picture { source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "white" }
                SceneObject {
                    anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(0, 0.5); pivot: Qt.point(0, 0.5)
                    anchoredPosition: Qt.point(16, 0); sizeDelta: Qt.point(48, 48)
                    Picture { id: icon; preserveAspect: true }
                }
                SceneObject {
                    anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 1)
                    anchoredPosition: Qt.point(76, -14); sizeDelta: Qt.point(-92, 24)
                    TextElement { id: hall; fontSize: 18; fontWeight: 700; color: "#0C2645"; verticalAlignment: TextElement.Middle; raycastTarget: false }
                }
                SceneObject {
                    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0, 0)
                    anchoredPosition: Qt.point(76, 14); sizeDelta: Qt.point(-92, 22)
                    SceneObject {
                        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0.45, 1); sizeDelta: Qt.point(0, 0)
                        TextElement { id: start; fontSize: 14; color: "#0C2645"; verticalAlignment: TextElement.Middle; raycastTarget: false }
                    }
                    SceneObject {
                        anchorMin: Qt.point(0.45, 0); anchorMax: Qt.point(0.55, 1); sizeDelta: Qt.point(0, 0)
                        TextElement { text: "\ue5c8"; fontFamily: "Material Icons"; fontSize: 16; color: "#5B6B7F"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false }
                    }
                    SceneObject {
                        anchorMin: Qt.point(0.55, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                        TextElement { id: end; fontSize: 14; color: "#0C2645"; horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle; raycastTarget: false }
                    }
                }
            }
            SceneObject {
                objectName: "Email"
                LayoutElement { preferredHeight: 56 }
                ContentHostControl { id: emailHost; shouldChildConsumeHost: true }
            }
            SceneObject {
                objectName: "Phone"
                LayoutElement { preferredHeight: 56 }
                ContentHostControl { id: phoneHost; shouldChildConsumeHost: true }
            }
            SceneObject {
                objectName: "LicensePlate"
                LayoutElement { preferredHeight: 56 }
                ContentHostControl { id: plateHost; shouldChildConsumeHost: true }
            }
            ParkingOptionalInfo { id: plateInfo; objectName: "LicensePlateInfo" }
            SceneObject {
                objectName: "MemberNumber"
                LayoutElement { preferredHeight: 56 }
                ContentHostControl { id: memberHost; shouldChildConsumeHost: true }
            }
            ParkingOptionalInfo { id: memberInfo; objectName: "MemberNumberInfo" }
            SceneObject {
                objectName: "Marketing"
                LayoutElement { preferredHeight: 64 }
                Picture { id: marketingFace; source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "white"; raycastTarget: true }
                Toggle { id: marketing; targetGraphic: marketingFace; graphic: tick; normalColor: "white"; pressedColor: "#EEF2F7" }
                SceneObject {
                    anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(0, 0.5); pivot: Qt.point(0, 0.5)
                    anchoredPosition: Qt.point(16, 0); sizeDelta: Qt.point(24, 24)
                    Rectangle { anchors.fill: parent; color: "transparent"; border.color: "#1D2B3A"; border.width: 2; radius: 4 }
                    SceneObject {
                        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                        TextElement { id: tick; text: "\ue5ca"; fontFamily: "Material Icons"; fontSize: 20; color: "#0074F2"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false }
                    }
                }
                SceneObject {
                    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 0.5)
                    anchoredPosition: Qt.point(54, 0); sizeDelta: Qt.point(-70, 0)
                    TextElement { id: marketingText; fontSize: 14; lineSpacing: 18; color: "#1D2B3A"; wordWrap: true; verticalAlignment: TextElement.Middle; raycastTarget: false }
                    LocalizedTextLabel { localizedKey: "Generic.Contact.MarketingPermission"; textObject: marketingText }
                }
            }
        }
    }
    SceneObject {
        objectName: "Footer"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0)
        sizeDelta: Qt.point(0, 72)
        Picture { color: "white"; raycastTarget: true }
        SceneObject {
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); sizeDelta: Qt.point(0, 1)
            Picture { color: "#DDE3EA" }
        }
        SceneObject {
            objectName: "Price"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0.4, 1); pivot: Qt.point(0, 0.5)
            anchoredPosition: Qt.point(16, 0); sizeDelta: Qt.point(-16, 0)
            TextElement { id: price; fontSize: 24; fontWeight: 700; color: "#0C2645"; verticalAlignment: TextElement.Middle; raycastTarget: false }
        }
        SceneObject {
            objectName: "Next"
            anchorMin: Qt.point(0.4, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(1, 0.5)
            anchoredPosition: Qt.point(-16, 0); sizeDelta: Qt.point(-24, 48)
            ContentHostControl { id: nextHost }
        }
    }
}
