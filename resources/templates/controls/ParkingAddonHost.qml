import QtQuick
import Varnholm.Platform
import Varnholm.Shell
import Varnholm.Parking

// The add-on sheet over the dimmed reservation: its title bar, the current page and the footer.
SceneObject {
    objectName: "ParkingAddonHost"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
    ParkingAddonHost {
        popupRect: sheet; dimGroup: dim; closeButton: closeTap; title: titleLabel; infoButton: infoTap
        contentPlaceholder: pages; footerButtonHost: footerHost
        summaryLeft: left; summaryRight: right; amountText: amount; typeText: kind; priceText: total
    }
    SceneObject {
        objectName: "Dim"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        CanvasGroup { id: dim }
        Picture { source: "controls/pixel"; color: "#800c2645"; raycastTarget: true }
    }
    SceneObject {
        id: sheet
        objectName: "Sheet"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0)
        sizeDelta: Qt.point(0, 600)
        Picture { source: "controls/pixel"; color: "#F2F4F7"; raycastTarget: true }

        SceneObject {
            objectName: "TitleBar"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
            sizeDelta: Qt.point(0, 56)
            Picture { source: "controls/pixel"; color: "#0C2645" }
            SceneObject {
                objectName: "CloseButton"
                anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(0, 0.5); pivot: Qt.point(0, 0.5)
                anchoredPosition: Qt.point(6, 0); sizeDelta: Qt.point(44, 44)
                Picture { id: closeFace; color: "#00FFFFFF"; raycastTarget: true }
                Button { id: closeTap; targetGraphic: closeFace; pressedColor: "#33FFFFFF" }
                TextElement { text: "\ue5cd"; fontFamily: "Material Icons"; fontSize: 24; color: "white"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false }
            }
            SceneObject {
                objectName: "Title"
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-112, 0)
                TextElement { id: titleText; fontSize: 17; fontWeight: 600; color: "white"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; overflow: TextElement.Ellipsis; raycastTarget: false }
                LocalizedTextLabel { id: titleLabel; textObject: titleText }
            }
            SceneObject {
                objectName: "InfoButton"
                anchorMin: Qt.point(1, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(1, 0.5)
                anchoredPosition: Qt.point(-6, 0); sizeDelta: Qt.point(44, 44)
                active: false
                Picture { id: infoFace; color: "#00FFFFFF"; raycastTarget: true }
                Button { id: infoTap; targetGraphic: infoFace; pressedColor: "#33FFFFFF" }
                TextElement { text: "\ue88e"; fontFamily: "Material Icons"; fontSize: 24; color: "white"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false }
            }
        }
        SceneObject {
            id: pages
            objectName: "Pages"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 0.5)
            anchoredPosition: Qt.point(0, 8); sizeDelta: Qt.point(0, -56 - 72)
            RectMask {}
        }
        SceneObject {
            objectName: "Footer"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0)
            sizeDelta: Qt.point(0, 72)
            Picture { source: "controls/pixel"; color: "white"; raycastTarget: true }
            SceneObject {
                anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); sizeDelta: Qt.point(0, 1)
                Picture { source: "controls/pixel"; color: "#DDE3EA" }
            }
            SceneObject {
                id: left
                objectName: "Count"
                anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(0, 0.5); pivot: Qt.point(0, 0.5)
                anchoredPosition: Qt.point(16, 10); sizeDelta: Qt.point(150, 20)
                TextElement { id: amount; fontSize: 14; fontWeight: 700; color: "#0C2645"; verticalAlignment: TextElement.Middle; raycastTarget: false }
                SceneObject {
                    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 0.5)
                    anchoredPosition: Qt.point(22, 0); sizeDelta: Qt.point(-22, 0)
                    TextElement { id: kind; fontSize: 14; color: "#5B6B7F"; verticalAlignment: TextElement.Middle; raycastTarget: false }
                }
            }
            SceneObject {
                id: right
                objectName: "Total"
                anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(0, 0.5); pivot: Qt.point(0, 0.5)
                anchoredPosition: Qt.point(16, -12); sizeDelta: Qt.point(150, 28)
                TextElement { id: total; fontSize: 22; fontWeight: 700; color: "#0C2645"; verticalAlignment: TextElement.Middle; raycastTarget: false }
            }
            SceneObject {
                objectName: "FooterButton"
                // Inside the footer's 16-unit margin, and 56 high, as the footer button's text expects.
                anchorMin: Qt.point(0.45, 0); anchorMax: Qt.point(1, 1)
                anchoredPosition: Qt.point(-4, 0); sizeDelta: Qt.point(-24, -16)
                ContentHostControl { id: footerHost }
            }
        }
    }
}
