import QtQuick
import Varnholm.Platform
import Varnholm.Travel

// The contact screen: how to reach the airport's customer service, the information desk on the
// map, the map itself and the phone line.
SceneObject {
    objectName: "ContactUsPresenter"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
    ContactUsPresenter { openOnMapButton: deskButton }
    CanvasGroup {}
    Picture { color: "#f2f5f9" }

    // Below the see-through title bar, one block under the other; the desk button takes room only
    // once the desk has been found.
    SceneObject {
        objectName: "Column"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); sizeDelta: Qt.point(0, 0)
        VerticalLayoutGroup { spacing: 12; paddingTop: 72; paddingLeft: 16; paddingRight: 16; childControlWidth: true; childControlHeight: true; childForceExpandWidth: true; childForceExpandHeight: false }
        ContentSizeFitter { verticalFit: ContentSizeFitter.PreferredSize }
        SceneObject {
            objectName: "Hero"
            sizeDelta: Qt.point(0, 140)
            LayoutElement { preferredHeight: 140 }
            Picture {
                source: "travel/rounded"; drawMode: Picture.Sliced; color: "#0c2645"; raycastTarget: false
                borderLeft: 8; borderRight: 8; borderTop: 8; borderBottom: 8
            }
            // The drawing keeps its shape on every width: it stays at the right, the corner circle
            // at the bottom left, and the texts take what is left.
            SceneObject {
                objectName: "Corner"
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0, 0); pivot: Qt.point(0, 0); sizeDelta: Qt.point(80, 50)
                Picture { source: "travel/contact-corner"; drawMode: Picture.Simple; raycastTarget: false }
            }
            SceneObject {
                objectName: "Art"
                anchorMin: Qt.point(1, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(1, 1); sizeDelta: Qt.point(170, 120)
                Picture { source: "travel/contact"; drawMode: Picture.Simple; preserveAspect: true; raycastTarget: false }
            }
            SceneObject {
                objectName: "Title"
                anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 1)
                anchoredPosition: Qt.point(16, -20); sizeDelta: Qt.point(-190, 56)
                TextElement { id: heroTitle; fontSize: 19; fontWeight: 700; color: "#ffffff"; wordWrap: true; verticalAlignment: TextElement.Top }
                LocalizedTextLabel { localizedKey: "Contact.Heading"; textObject: heroTitle }
            }
            SceneObject {
                objectName: "Hours"
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0, 0)
                anchoredPosition: Qt.point(16, 14); sizeDelta: Qt.point(-32, 18)
                TextElement { id: heroHours; fontSize: 12; color: "#cfe0f5"; verticalAlignment: TextElement.Bottom }
                LocalizedTextLabel { localizedKey: "Contact.Hours"; textObject: heroHours }
            }
        }

        SceneObject {
            objectName: "Intro"
            sizeDelta: Qt.point(0, 60)
            LayoutElement { preferredHeight: 60 }
            TextElement { id: introText; fontSize: 14; color: "#4d5d70"; wordWrap: true; verticalAlignment: TextElement.Middle; lineSpacing: 20 }
            LocalizedTextLabel { localizedKey: "Contact.Intro"; textObject: introText }
        }

        SceneObject {

            objectName: "Phone"
            sizeDelta: Qt.point(0, 52)
            LayoutElement { preferredHeight: 52 }
            Button { targetGraphic: phoneBackground }
            PhoneNumberButton {}
            Picture {
                id: phoneBackground; source: "travel/rounded"; drawMode: Picture.Sliced; color: "#0074f2"
                borderLeft: 8; borderRight: 8; borderTop: 8; borderBottom: 8
            }
            SceneObject {
                objectName: "Icon"
                anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(0, 0.5); pivot: Qt.point(0, 0.5)
                anchoredPosition: Qt.point(16, 0); sizeDelta: Qt.point(24, 24)
                TextElement { text: "\ue0b0"; fontFamily: "Material Icons"; fontSize: 22; color: "#ffffff"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false }
            }
            SceneObject {
                objectName: "Label"
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 0.5)
                anchoredPosition: Qt.point(52, 0); sizeDelta: Qt.point(-68, 0)
                TextElement { id: phoneText; fontSize: 15; fontWeight: 600; color: "#ffffff"; verticalAlignment: TextElement.Middle; raycastTarget: false }
                LocalizedTextLabel { localizedKey: "Contact.Call"; textObject: phoneText }
            }
        }
        SceneObject {
            id: deskObject
            objectName: "Desk"
            sizeDelta: Qt.point(0, 52)
            LayoutElement { preferredHeight: 52 }
            Button { id: deskButton; targetGraphic: deskBackground }

            Picture {
                id: deskBackground; source: "travel/rounded"; drawMode: Picture.Sliced; color: "#ffffff"
                borderLeft: 8; borderRight: 8; borderTop: 8; borderBottom: 8
            }
            SceneObject {
                objectName: "Icon"
                anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(0, 0.5); pivot: Qt.point(0, 0.5)
                anchoredPosition: Qt.point(16, 0); sizeDelta: Qt.point(24, 24)
                TextElement { text: "\ue88e"; fontFamily: "Material Icons"; fontSize: 22; color: "#0074f2"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false }
            }
            SceneObject {
                objectName: "Label"
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 0.5)
                anchoredPosition: Qt.point(52, 0); sizeDelta: Qt.point(-68, 0)
                TextElement { id: deskText; fontSize: 15; fontWeight: 600; color: "#0074f2"; verticalAlignment: TextElement.Middle; raycastTarget: false }
                LocalizedTextLabel { localizedKey: "Contact.ShowInfoDesk"; textObject: deskText }
            }
        }
        SceneObject {

            objectName: "Map"
            sizeDelta: Qt.point(0, 52)
            LayoutElement { preferredHeight: 52 }
            Button { targetGraphic: mapBackground }
            ContactUsMapButton {}
            Picture {
                id: mapBackground; source: "travel/rounded"; drawMode: Picture.Sliced; color: "#ffffff"
                borderLeft: 8; borderRight: 8; borderTop: 8; borderBottom: 8
            }
            SceneObject {
                objectName: "Icon"
                anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(0, 0.5); pivot: Qt.point(0, 0.5)
                anchoredPosition: Qt.point(16, 0); sizeDelta: Qt.point(24, 24)
                TextElement { text: "\ue55b"; fontFamily: "Material Icons"; fontSize: 22; color: "#0074f2"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false }
            }
            SceneObject {
                objectName: "Label"
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 0.5)
                anchoredPosition: Qt.point(52, 0); sizeDelta: Qt.point(-68, 0)
                TextElement { id: mapText; fontSize: 15; fontWeight: 600; color: "#0074f2"; verticalAlignment: TextElement.Middle; raycastTarget: false }
                LocalizedTextLabel { localizedKey: "Contact.OpenMap"; textObject: mapText }
            }
        }
    }
}
