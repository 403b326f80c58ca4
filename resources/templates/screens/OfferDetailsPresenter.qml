import QtQuick
import Varnholm.Platform
import Varnholm.Shell
import Varnholm.Shopping

// An offer: a coupon card with its title, the shop, the product or the discount and the time left,
// the terms that fold open, and the answer buttons that give way to the map button.
SceneObject {
    objectName: "OfferDetailsPresenter"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
    CanvasGroup {}
    OfferDetailsPresenter {
        title: titleText; closeButton: closeTap
        shopContainer: shopBlock; shopLabel: shopName; shopLocation: shopPlace
        shopImageTile: tile; shopImage: tilePicture; shopNameOnTile: tileName; shopLocationOnTile: tilePlace
        dots: dotsRow; openShopButton: openShopTap; seeMapButton: seeMapTap
        productContainer: productBlock; product: productLine
        expirationContainer: expiryBlock; expirationValue: expiry
        footerContainer: plainFooter; discountFooterContainer: discountFooter; discountText: discount
        interestedContainer: yesBlock; notInterestedContainer: noBlock; interestedButton: yesTap; notInterestedButton: noTap
        showMeOnMapContainer: mapBlock; showMeOnMapButton: mapTap
        termsOfUseContainer: terms; termsOfUseExpandButton: termsOpenTap; termsOfUseCollapseButton: termsCloseTap
        termsOfUseHeight: 150
    }
    Picture { color: "#0C2645"; raycastTarget: true }

    SceneObject {
        objectName: "Close"
        anchorMin: Qt.point(1, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(1, 1); anchoredPosition: Qt.point(-8, -8); sizeDelta: Qt.point(44, 44)
        Picture { id: closeFace; color: "#00FFFFFF"; raycastTarget: true }
        Button { id: closeTap; targetGraphic: closeFace; pressedColor: "#33FFFFFF" }
        SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
            TextElement { text: "close"; fontFamily: "Material Icons"; fontSize: 26; color: "white"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle } }
    }
    SceneObject {
        objectName: "Viewport"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); anchoredPosition: Qt.point(0, -56); sizeDelta: Qt.point(0, -56)
        RectMask {}
        Picture { color: "#00FFFFFF"; raycastTarget: true }
        ScrollRect { content: coupon; horizontal: false; vertical: true }
        SceneObject {
            id: coupon
            objectName: "Coupon"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); sizeDelta: Qt.point(-32, 0)
            Picture { source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "white" }
            VerticalLayoutGroup { spacing: 12; paddingLeft: 16; paddingRight: 16; paddingTop: 20; paddingBottom: 20; childControlWidth: true; childControlHeight: true; childForceExpandWidth: true; childForceExpandHeight: false }
            ContentSizeFitter { verticalFit: ContentSizeFitter.PreferredSize }
            SceneObject { objectName: "Title"; LayoutElement { preferredHeight: 60 }
                TextElement { id: titleText; fontSize: 20; lineSpacing: 26; fontWeight: 700; color: "#0C2645"; wordWrap: true; overflow: TextElement.Ellipsis; verticalAlignment: TextElement.Middle } }
            SceneObject { id: shopBlock; objectName: "ShopBlock"; LayoutElement { preferredHeight: 44 }
                SceneObject { anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                    TextElement { id: shopName; fontSize: 16; fontWeight: 600; color: "#0C2645"; overflow: TextElement.Ellipsis; verticalAlignment: TextElement.Middle } }
                SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0.5); sizeDelta: Qt.point(0, 0)
                    TextElement { id: shopPlace; fontSize: 13; color: "#4A5B70"; overflow: TextElement.Ellipsis; verticalAlignment: TextElement.Middle } } }
            SceneObject { id: tile; objectName: "ShopTile"; active: false; LayoutElement { preferredHeight: 150 }
                Picture { id: tilePicture; preserveAspect: true }
                SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0); sizeDelta: Qt.point(0, 48)
                    Picture { color: "#B30C2645" }
                    SceneObject { anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-16, 0)
                        TextElement { id: tileName; fontSize: 15; fontWeight: 700; color: "white"; overflow: TextElement.Ellipsis; verticalAlignment: TextElement.Middle } }
                    SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0.5); sizeDelta: Qt.point(-16, 0)
                        TextElement { id: tilePlace; fontSize: 12; color: "white"; overflow: TextElement.Ellipsis; verticalAlignment: TextElement.Middle } } } }
            SceneObject { id: dotsRow; objectName: "Dots"; LayoutElement { preferredHeight: 8 }
                Picture { source: "shopping/dots"; drawMode: Picture.Tiled } }
            SceneObject { id: productBlock; objectName: "ProductBlock"; active: false; LayoutElement { preferredHeight: 64 }
                ReceiptProductItemView { id: productLine; numberOfItemsText: pQuantity; productNameText: pName; productDetailsText: pDetails; productPriceText: pPrice; originalPriceText: pOriginal }
                SceneObject { anchorMin: Qt.point(0, 1); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 1); anchoredPosition: Qt.point(0, -10); sizeDelta: Qt.point(30, 22)
                    TextElement { id: pQuantity; fontSize: 15; fontWeight: 700; color: "#0074F2"; verticalAlignment: TextElement.Middle } }
                SceneObject { anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 1); anchoredPosition: Qt.point(34, -10); sizeDelta: Qt.point(-120, 22)
                    TextElement { id: pName; fontSize: 15; fontWeight: 600; color: "#0C2645"; overflow: TextElement.Ellipsis; verticalAlignment: TextElement.Middle } }
                SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0, 0); anchoredPosition: Qt.point(34, 10); sizeDelta: Qt.point(-120, 20)
                    TextElement { id: pDetails; fontSize: 13; color: "#4A5B70"; overflow: TextElement.Ellipsis; verticalAlignment: TextElement.Middle } }
                SceneObject { anchorMin: Qt.point(1, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(1, 1); anchoredPosition: Qt.point(0, -10); sizeDelta: Qt.point(80, 22)
                    TextElement { id: pPrice; fontSize: 15; fontWeight: 700; color: "#0C2645"; horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle } }
                SceneObject { anchorMin: Qt.point(1, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(1, 0); anchoredPosition: Qt.point(0, 10); sizeDelta: Qt.point(80, 18)
                    TextElement { id: pOriginal; fontSize: 12; fontStyles: TextElement.Strikethrough; color: "#6B7A8C"; horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle } } }
            SceneObject { id: expiryBlock; objectName: "Expiry"; active: false; LayoutElement { preferredHeight: 24 }
                SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0.55, 1); sizeDelta: Qt.point(0, 0)
                    TextElement { id: expiryLabel; fontSize: 14; color: "#4A5B70"; verticalAlignment: TextElement.Middle }
                    LocalizedTextLabel { textObject: expiryLabel; localizedKey: "StoreReceiptDetails.Header.ValidityLeftLabel" } }
                SceneObject { objectName: "ExpiryValue"; anchorMin: Qt.point(0.55, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                    TextElement { id: expiry; fontSize: 15; fontWeight: 700; color: "#C0392B"; horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle } } }
            SceneObject { objectName: "Links"; LayoutElement { preferredHeight: 44 }
                SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0.5, 1); sizeDelta: Qt.point(-4, 0); pivot: Qt.point(0, 0.5)
                    Picture { id: openShopFace; source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "#E6F0FD"; raycastTarget: true }
                    Button { id: openShopTap; targetGraphic: openShopFace; pressedColor: "#C9DDF8" }
                    SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-8, 0)
                        TextElement { id: openShopText; fontSize: 14; fontWeight: 700; color: "#0074F2"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle }
                        LocalizedTextLabel { textObject: openShopText; localizedKey: "OfferDetails.OpenShop" } } }
                SceneObject { anchorMin: Qt.point(0.5, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-4, 0); pivot: Qt.point(1, 0.5)
                    Picture { id: seeMapFace; source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "#E6F0FD"; raycastTarget: true }
                    Button { id: seeMapTap; targetGraphic: seeMapFace; pressedColor: "#C9DDF8" }
                    SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-8, 0)
                        TextElement { id: seeMapText; fontSize: 14; fontWeight: 700; color: "#0074F2"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle }
                        LocalizedTextLabel { textObject: seeMapText; localizedKey: "Service.ShowOnMap" } } } }
            SceneObject { id: plainFooter; objectName: "Footer"; LayoutElement { preferredHeight: 40 }
                TextElement { id: footerText; fontSize: 13; lineSpacing: 18; color: "#4A5B70"; wordWrap: true; verticalAlignment: TextElement.Middle }
                LocalizedTextLabel { textObject: footerText; localizedKey: "OfferDetails.Footer" } }
            SceneObject { id: discountFooter; objectName: "DiscountFooter"; active: false; LayoutElement { preferredHeight: 56 }
                Picture { source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "#C0392B" }
                SceneObject { objectName: "Discount"; anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-16, 0)
                    TextElement { id: discount; fontSize: 22; fontWeight: 700; color: "white"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle } } }
            SceneObject { objectName: "TermsToggle"; LayoutElement { preferredHeight: 36 }
                SceneObject { objectName: "TermsOpen"; anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                    Picture { id: termsOpenFace; color: "#00FFFFFF"; raycastTarget: true }
                    Button { id: termsOpenTap; targetGraphic: termsOpenFace; pressedColor: "#1A0074F2" }
                    TextElement { id: termsOpenText; fontSize: 14; fontWeight: 600; color: "#0074F2"; verticalAlignment: TextElement.Middle }
                    LocalizedTextLabel { textObject: termsOpenText; localizedKey: "OfferDetails.TermsOfUse.Show" } }
                SceneObject { objectName: "TermsClose"; active: false; anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                    Picture { id: termsCloseFace; color: "#00FFFFFF"; raycastTarget: true }
                    Button { id: termsCloseTap; targetGraphic: termsCloseFace; pressedColor: "#1A0074F2" }
                    TextElement { id: termsCloseText; fontSize: 14; fontWeight: 600; color: "#0074F2"; verticalAlignment: TextElement.Middle }
                    LocalizedTextLabel { textObject: termsCloseText; localizedKey: "OfferDetails.TermsOfUse.Hide" } } }
            SceneObject { id: terms; objectName: "Terms"; LayoutElement { preferredHeight: 0 }
                RectMask {}
                SceneObject { anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); sizeDelta: Qt.point(0, 150)
                    TextElement { id: termsText; fontSize: 12; lineSpacing: 17; color: "#4A5B70"; wordWrap: true; verticalAlignment: TextElement.Top }
                    LocalizedTextLabel { textObject: termsText; localizedKey: "OfferDetails.TermsOfUse.Text" } } }
            SceneObject {
                id: answers; objectName: "Answers"
                LayoutElement { preferredHeight: 48 }
                SceneObject {
                    id: yesBlock; objectName: "Interested"
                    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0.5, 1); sizeDelta: Qt.point(-4, 0); pivot: Qt.point(0, 0.5)
                    OfferLikeButton {
                        buttonScript: yesTap; image: yesFace; hollowThumb: yesHollow; filledThumb: yesFilled; likeText: yesLabel
                        parentRect: yesBlock; otherButton: noFace; otherParentContainer: noBlock
                        showMeOnMapContainer: mapBlock; showMeOnMapButton: mapButton; showMeOnMapIcon: mapIcon; showMeOnMapText: mapLabel
                    }
                    SceneObject {
                        objectName: "Face"
                        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 0.5); sizeDelta: Qt.point(0, 0)
                        Picture { id: yesFace; source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "#0074F2"; raycastTarget: true }
                        Button { id: yesTap; targetGraphic: yesFace; pressedColor: "#005BC0" }
                        SceneObject {
                            anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(0, 0.5); anchoredPosition: Qt.point(24, 0); sizeDelta: Qt.point(24, 24)
                            TextElement { id: yesHollow; text: "thumb_up_off_alt"; fontFamily: "Material Icons"; fontSize: 20; color: "#FFFFFF"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false }
                        }
                        SceneObject {
                            anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(0, 0.5); anchoredPosition: Qt.point(24, 0); sizeDelta: Qt.point(24, 24)
                            TextElement { id: yesFilled; text: "thumb_up"; fontFamily: "Material Icons"; fontSize: 20; color: "#00FFFFFF"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false }
                        }
                        SceneObject {
                            id: yesLabel
                            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 0.5); anchoredPosition: Qt.point(40, 0); sizeDelta: Qt.point(-48, 0)
                            TextElement { id: yesText; fontSize: 13; lineSpacing: 16; wordWrap: true; fontWeight: 700; color: "#FFFFFF"; overflow: TextElement.Ellipsis; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false }
                            LocalizedTextLabel { textObject: yesText; localizedKey: "OfferDetails.Interested" }
                        }
                    }
                }
                SceneObject {
                    id: noBlock; objectName: "NotInterested"
                    anchorMin: Qt.point(0.5, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-4, 0); pivot: Qt.point(1, 0.5)
                    OfferLikeButton {
                        buttonScript: noTap; image: noFace; hollowThumb: noHollow; filledThumb: noFilled; likeText: noLabel
                        parentRect: noBlock; otherButton: yesFace; otherParentContainer: yesBlock
                        showMeOnMapContainer: mapBlock; showMeOnMapButton: mapButton; showMeOnMapIcon: mapIcon; showMeOnMapText: mapLabel
                    }
                    SceneObject {
                        objectName: "Face"
                        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 0.5); sizeDelta: Qt.point(0, 0)
                        Picture { id: noFace; source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "#E6F0FD"; raycastTarget: true }
                        Button { id: noTap; targetGraphic: noFace; pressedColor: "#C9DDF8" }
                        SceneObject {
                            anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(0, 0.5); anchoredPosition: Qt.point(24, 0); sizeDelta: Qt.point(24, 24)
                            TextElement { id: noHollow; text: "thumb_down_off_alt"; fontFamily: "Material Icons"; fontSize: 20; color: "#0074F2"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false }
                        }
                        SceneObject {
                            anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(0, 0.5); anchoredPosition: Qt.point(24, 0); sizeDelta: Qt.point(24, 24)
                            TextElement { id: noFilled; text: "thumb_down"; fontFamily: "Material Icons"; fontSize: 20; color: "#000074F2"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false }
                        }
                        SceneObject {
                            id: noLabel
                            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 0.5); anchoredPosition: Qt.point(40, 0); sizeDelta: Qt.point(-48, 0)
                            TextElement { id: noText; fontSize: 13; lineSpacing: 16; wordWrap: true; fontWeight: 700; color: "#0074F2"; overflow: TextElement.Ellipsis; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false }
                            LocalizedTextLabel { textObject: noText; localizedKey: "OfferDetails.NotInterested" }
                        }
                    }
                }
                SceneObject {
                    id: mapBlock; objectName: "ShowMeOnMap"; active: false
                    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                    SceneObject {
                        id: mapButton
                        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                        Picture { id: mapFace; source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "#0074F2"; raycastTarget: true }
                        Button { id: mapTap; targetGraphic: mapFace; pressedColor: "#005BC0" }
                        SceneObject {
                            id: mapIcon
                            anchorMin: Qt.point(0.5, 0.5); anchorMax: Qt.point(0.5, 0.5); anchoredPosition: Qt.point(-84, 0); sizeDelta: Qt.point(24, 24)
                            TextElement { text: "place"; fontFamily: "Material Icons"; fontSize: 20; color: "white"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false }
                        }
                        SceneObject {
                            id: mapLabel
                            anchorMin: Qt.point(0.5, 0.5); anchorMax: Qt.point(0.5, 0.5); anchoredPosition: Qt.point(14, 0); sizeDelta: Qt.point(180, 44)
                            TextElement { id: mapText; fontSize: 14; fontWeight: 700; color: "white"; overflow: TextElement.Ellipsis; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false }
                            LocalizedTextLabel { textObject: mapText; localizedKey: "OfferDetails.ShowMeOnMap" }
                        }
                    }
                }
            }
        }
    }
}
