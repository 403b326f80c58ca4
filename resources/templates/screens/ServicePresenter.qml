import QtQuick
import Varnholm.Platform
import Varnholm.Shell
import Varnholm.Shopping
import Varnholm.Controls as Kit

// The page of one service or store: its picture and name over the top, then the about and
// shopping tabs.
SceneObject {
    objectName: "ServicePresenter"
    anchorMin: Qt.point(0, 0)
    anchorMax: Qt.point(1, 1)
    sizeDelta: Qt.point(0, 0)

    CanvasGroup {}
    ServicePresenter {
        zeroAlphaMarker: zeroMarker
        fullAlphaMarker: fullMarker
        storePicture: picture
        defaultPicture: "shopping/store-default"
        storeName: nameText
        mapButton: mapTap
        locationText: location
        openStatus: statusLabel
        descriptionContainer: descriptionBox
        descriptionText: description
        contactContainer: contactBox
        openingHoursRow: hoursRow
        openingHoursText: hours
        callRow: phoneRow
        phoneNumberText: phone
        tabBarParent: tabs
        aboutTab: aboutTabSetup
        shoppingTab: shoppingTabSetup
        shoppingLoungesTab: loungeTabSetup
        loungePanel: loungePanel
        eightHoursNotice: notice
        productList: products
        footer: footerArea
    }
    Picture { color: "#F2F4F7"; raycastTarget: true }

    SceneObject {
        objectName: "Header"
        anchorMin: Qt.point(0, 1)
        anchorMax: Qt.point(1, 1)
        pivot: Qt.point(0.5, 1)
        sizeDelta: Qt.point(0, 200)
        Picture { color: "#0C2645" }
        SceneObject {
            objectName: "StorePicture"
            anchorMin: Qt.point(0, 0)
            anchorMax: Qt.point(1, 1)
            sizeDelta: Qt.point(0, 0)
            Picture { id: picture; preserveAspect: true }
            Kit.GraphicAspectRatioFitter { targetGraphic: picture }
        }
        // The title bar stays clear over the picture and turns solid only once the name card
        // would pass under it.
        SceneObject { id: zeroMarker; objectName: "ZeroAlpha"; anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); sizeDelta: Qt.point(0, 0) }
    }

    SceneObject {
        objectName: "Identity"
        anchorMin: Qt.point(0, 1)
        anchorMax: Qt.point(1, 1)
        pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, -200)
        sizeDelta: Qt.point(0, 96)
        Picture { color: "white" }
        SceneObject { id: fullMarker; objectName: "FullAlpha"; anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); sizeDelta: Qt.point(0, 0) }
        SceneObject {
            objectName: "Name"
            anchorMin: Qt.point(0, 1)
            anchorMax: Qt.point(1, 1)
            pivot: Qt.point(0.5, 1)
            anchoredPosition: Qt.point(0, -12)
            sizeDelta: Qt.point(-32, 30)
            TextElement { id: nameText; fontSize: 22; fontWeight: 700; color: "#0C2645"; overflow: TextElement.Ellipsis; verticalAlignment: TextElement.Middle }
        }
        SceneObject {
            objectName: "Location"
            anchorMin: Qt.point(0, 1)
            anchorMax: Qt.point(1, 1)
            pivot: Qt.point(0, 1)
            anchoredPosition: Qt.point(16, -44)
            sizeDelta: Qt.point(-160, 22)
            TextElement { id: location; fontSize: 15; color: "#4A5B70"; overflow: TextElement.Ellipsis; verticalAlignment: TextElement.Middle }
        }
        SceneObject {
            objectName: "OpenStatus"
            anchorMin: Qt.point(0, 1)
            anchorMax: Qt.point(1, 1)
            pivot: Qt.point(0, 1)
            anchoredPosition: Qt.point(16, -68)
            sizeDelta: Qt.point(-160, 20)
            TextElement { id: status; fontSize: 14; fontWeight: 600; color: "#1E7B34"; verticalAlignment: TextElement.Middle }
            LocalizedTextLabel { id: statusLabel; textObject: status }
        }
        SceneObject {
            objectName: "MapButton"
            anchorMin: Qt.point(1, 1)
            anchorMax: Qt.point(1, 1)
            pivot: Qt.point(1, 1)
            anchoredPosition: Qt.point(-16, -46)
            sizeDelta: Qt.point(128, 40)
            Picture { id: mapFace; source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "#0074F2"; raycastTarget: true }
            Button { id: mapTap; targetGraphic: mapFace; pressedColor: "#005BC0" }
            SceneObject {
                anchorMin: Qt.point(0, 0)
                anchorMax: Qt.point(1, 1)
                sizeDelta: Qt.point(-8, 0)
                TextElement { id: mapText; fontSize: 14; fontWeight: 600; color: "white"; wordWrap: false; overflow: TextElement.Ellipsis; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle }
                LocalizedTextLabel { textObject: mapText; localizedKey: "Service.ShowOnMap" }
            }
        }
    }

    // The shell's top action bar is made under here the first time a store with tabs is shown.
    SceneObject {
        id: tabs
        objectName: "TabBar"
        anchorMin: Qt.point(0, 1)
        anchorMax: Qt.point(1, 1)
        pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, -296)
        sizeDelta: Qt.point(0, 48)
    }

    SceneObject {
        objectName: "TabContent"
        anchorMin: Qt.point(0, 0)
        anchorMax: Qt.point(1, 1)
        pivot: Qt.point(0.5, 0)
        sizeDelta: Qt.point(0, -352)
        SceneObject {
            id: aboutContent
            objectName: "AboutContent"
            anchorMin: Qt.point(0, 0)
            anchorMax: Qt.point(1, 1)
            sizeDelta: Qt.point(0, 0)
            ServicePresenterTab { id: aboutTabSetup; tabType: 0; content: aboutContent; actionBarLabelKey: "Service.Tab.About" }
            VerticalLayoutGroup { spacing: 16; paddingLeft: 16; paddingRight: 16; paddingTop: 8; childControlWidth: true; childControlHeight: false; childForceExpandWidth: true; childForceExpandHeight: false; childAlignment: LayoutGroup.UpperLeft }
            SceneObject {
                id: descriptionBox
                objectName: "Description"
                sizeDelta: Qt.point(0, 110)
                TextElement { id: description; fontSize: 15; lineSpacing: 21; color: "#0C2645"; wordWrap: true; overflow: TextElement.Ellipsis; verticalAlignment: TextElement.Top }
            }
            SceneObject {
                id: contactBox
                objectName: "Contact"
                sizeDelta: Qt.point(0, 104)
                Picture { source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "white" }
                SceneObject {
                    id: hoursRow
                    objectName: "OpeningHours"
                    anchorMin: Qt.point(0, 1)
                    anchorMax: Qt.point(1, 1)
                    pivot: Qt.point(0.5, 1)
                    sizeDelta: Qt.point(-32, 52)
                    SceneObject { anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(0.4, 0.5); sizeDelta: Qt.point(0, 24); TextElement { id: hoursLabel; fontSize: 14; color: "#4A5B70"; verticalAlignment: TextElement.Middle } LocalizedTextLabel { textObject: hoursLabel; localizedKey: "Service.OpeningHours" } }
                    SceneObject { anchorMin: Qt.point(0.4, 0.5); anchorMax: Qt.point(1, 0.5); sizeDelta: Qt.point(0, 40); TextElement { id: hours; fontSize: 14; fontWeight: 600; color: "#0C2645"; wordWrap: true; horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle } }
                }
                SceneObject {
                    id: phoneRow
                    objectName: "Call"
                    anchorMin: Qt.point(0, 0)
                    anchorMax: Qt.point(1, 0)
                    pivot: Qt.point(0.5, 0)
                    sizeDelta: Qt.point(-32, 52)
                    SceneObject { anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(0.4, 0.5); sizeDelta: Qt.point(0, 24); TextElement { id: phoneLabel; fontSize: 14; color: "#4A5B70"; verticalAlignment: TextElement.Middle } LocalizedTextLabel { textObject: phoneLabel; localizedKey: "Service.PhoneNumber" } }
                    SceneObject { anchorMin: Qt.point(0.4, 0.5); anchorMax: Qt.point(1, 0.5); sizeDelta: Qt.point(0, 24); TextElement { id: phone; fontSize: 14; fontWeight: 600; color: "#0074F2"; horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle } }
                }
            }
        }
        SceneObject {
            id: shoppingContent
            objectName: "ShoppingContent"
            anchorMin: Qt.point(0, 0)
            anchorMax: Qt.point(1, 1)
            sizeDelta: Qt.point(0, 0)
            ServicePresenterTab { id: shoppingTabSetup; tabType: 1; content: shoppingContent; actionBarLabelKey: "Service.Tab.Shopping" }
            ProductListView { id: products; noProducts: empty; noProductsText: emptyLabel; rowPool: rowPool; progressParent: productProgress }
            SceneObject {
                id: productViewport
                objectName: "ProductViewport"
                anchorMin: Qt.point(0, 0)
                anchorMax: Qt.point(1, 1)
                sizeDelta: Qt.point(0, 0)
                RectMask {}
                Picture { color: "#00FFFFFF"; raycastTarget: true }
                ScrollRect { content: rows; horizontal: false; vertical: true }
                SceneObject {
                    id: rows
                    objectName: "ProductRows"
                    anchorMin: Qt.point(0, 1)
                    anchorMax: Qt.point(1, 1)
                    pivot: Qt.point(0.5, 1)
                    sizeDelta: Qt.point(0, 0)
                    VerticalLayoutGroup { spacing: 8; paddingLeft: 16; paddingRight: 16; paddingTop: 12; paddingBottom: 16; childControlWidth: true; childControlHeight: false; childForceExpandWidth: true; childForceExpandHeight: false }
                    ContentSizeFitter { verticalFit: ContentSizeFitter.PreferredSize }
                    ObjectPooler { id: rowPool; templatePath: "shopping/ProductRow"; container: rows }
                }
            }
            SceneObject {
                id: empty
                objectName: "NoProducts"
                anchorMin: Qt.point(0, 1)
                anchorMax: Qt.point(1, 1)
                pivot: Qt.point(0.5, 1)
                anchoredPosition: Qt.point(0, -24)
                sizeDelta: Qt.point(-32, 60)
                active: false
                TextElement { id: emptyText; fontSize: 15; lineSpacing: 21; color: "#4A5B70"; wordWrap: true; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Top }
                LocalizedTextLabel { id: emptyLabel; textObject: emptyText }
            }
            SceneObject { id: productProgress; objectName: "ProductProgress"; anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0) }
        }
        SceneObject {
            id: loungeContent
            objectName: "LoungeContent"
            anchorMin: Qt.point(0, 0)
            anchorMax: Qt.point(1, 1)
            sizeDelta: Qt.point(0, 0)
            ServicePresenterTab { id: loungeTabSetup; tabType: 2; content: loungeContent; actionBarLabelKey: "Service.Tab.Lounge" }
            LoungeShoppingController {
                id: loungePanel
                descriptionText: loungeText
                visitDateContainer: visitBox
                visitDateHost: visitHost
                productContainer: ticketBox
                productList: tickets
                footer: loungeFooter
                progressParent: loungeProgress
                remainingPlacesText: places
                offeringsContainer: offeringsBox
                offeringPool: offeringPool
            }
            SceneObject {
                objectName: "LoungeViewport"
                anchorMin: Qt.point(0, 0)
                anchorMax: Qt.point(1, 1)
                pivot: Qt.point(0.5, 0)
                anchoredPosition: Qt.point(0, 72)
                sizeDelta: Qt.point(0, -72)
                RectMask {}
                Picture { color: "#00FFFFFF"; raycastTarget: true }
                ScrollRect { content: loungeColumn; horizontal: false; vertical: true }
                SceneObject {
                    id: loungeColumn
                    objectName: "LoungeColumn"
                    anchorMin: Qt.point(0, 1)
                    anchorMax: Qt.point(1, 1)
                    pivot: Qt.point(0.5, 1)
                    sizeDelta: Qt.point(0, 0)
                    VerticalLayoutGroup { spacing: 12; paddingLeft: 16; paddingRight: 16; paddingTop: 12; paddingBottom: 16; childControlWidth: true; childControlHeight: true; childForceExpandWidth: true; childForceExpandHeight: false }
                    ContentSizeFitter { verticalFit: ContentSizeFitter.PreferredSize }
                    SceneObject {
                        objectName: "LoungeDescription"
                        // As tall as its lines, so the visit chooser follows right below it.
                        TextElement { id: loungeText; fontSize: 15; lineSpacing: 21; color: "#0C2645"; wordWrap: true; verticalAlignment: TextElement.Top }
                    }
                    SceneObject {
                        id: offeringsBox
                        objectName: "Offerings"
                        LayoutElement { preferredHeight: 112 }
                        RectMask {}
                        Picture { color: "#00FFFFFF"; raycastTarget: true }
                        ScrollRect { content: offeringRow; horizontal: true; vertical: false }
                        SceneObject {
                            id: offeringRow
                            objectName: "OfferingRow"
                            anchorMin: Qt.point(0, 0)
                            anchorMax: Qt.point(0, 1)
                            pivot: Qt.point(0, 0.5)
                            sizeDelta: Qt.point(0, 0)
                            HorizontalLayoutGroup { spacing: 8; childControlWidth: true; childControlHeight: true; childForceExpandWidth: false; childForceExpandHeight: false }
                            ContentSizeFitter { horizontalFit: ContentSizeFitter.PreferredSize }
                            ObjectPooler { id: offeringPool; templatePath: "shopping/LoungeItemTile"; container: offeringRow }
                        }
                    }
                    SceneObject {
                        id: visitBox
                        objectName: "VisitDate"
                        LayoutElement { preferredHeight: 56 }
                        ContentHostControl { id: visitHost }
                    }
                    SceneObject {
                        objectName: "RemainingPlaces"
                        LayoutElement { preferredHeight: 22 }
                        TextElement { id: places; fontSize: 14; fontWeight: 600; color: "#1E7B34"; verticalAlignment: TextElement.Middle }
                    }
                    SceneObject {
                        id: ticketBox
                        objectName: "Tickets"
                        LayoutElement { preferredHeight: 230 }
                        ProductListView { id: tickets; noProducts: noTickets; noProductsText: noTicketsLabel; rowPool: ticketPool; progressParent: ticketProgress }
                        SceneObject {
                            id: ticketRows
                            objectName: "TicketRows"
                            anchorMin: Qt.point(0, 1)
                            anchorMax: Qt.point(1, 1)
                            pivot: Qt.point(0.5, 1)
                            sizeDelta: Qt.point(0, 0)
                            VerticalLayoutGroup { spacing: 8; childControlWidth: true; childControlHeight: false; childForceExpandWidth: true; childForceExpandHeight: false }
                            ContentSizeFitter { verticalFit: ContentSizeFitter.PreferredSize }
                            ObjectPooler { id: ticketPool; templatePath: "shopping/LoungeProductRow"; container: ticketRows }
                        }
                        SceneObject {
                            id: noTickets
                            objectName: "NoTickets"
                            anchorMin: Qt.point(0, 1)
                            anchorMax: Qt.point(1, 1)
                            pivot: Qt.point(0.5, 1)
                            sizeDelta: Qt.point(0, 60)
                            active: false
                            TextElement { id: noTicketsText; fontSize: 15; lineSpacing: 21; color: "#4A5B70"; wordWrap: true; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Top }
                            LocalizedTextLabel { id: noTicketsLabel; textObject: noTicketsText }
                        }
                        SceneObject { id: ticketProgress; objectName: "TicketProgress"; anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0) }
                    }
                }
            }
            SceneObject { id: loungeProgress; objectName: "LoungeProgress"; anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 0); anchoredPosition: Qt.point(0, 72); sizeDelta: Qt.point(0, -72) }
        }
        SceneObject { id: notice; objectName: "EightHoursNotice"; anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0); active: false }
    }
    SceneObject {
        id: footerArea
        objectName: "Footer"
        anchorMin: Qt.point(0, 0)
        anchorMax: Qt.point(1, 0)
        pivot: Qt.point(0.5, 0)
        sizeDelta: Qt.point(0, 72)
        active: false
        Picture { color: "white"; raycastTarget: true }
        SceneObject { anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); sizeDelta: Qt.point(0, 1); Picture { color: "#DDE3EA" } }
        SceneObject {
            objectName: "FooterContent"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
            ContentHostControl { id: loungeFooter }
        }
    }
}
