import QtQuick
import Varnholm.Platform
import Varnholm.Shell
import Varnholm.Shopping

// A store receipt: the shop and the total over the card, the details, the to-go voucher's life
// with its redeem button, the product lines and the totals, then the shop's own block.
SceneObject {
    objectName: "StoreReceiptDetailsPresenter"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)

    CanvasGroup {}
    StoreReceiptDetailsPresenter {
        voucherBackground: voucherFace; normalBackground: normalFace
        shopNameTextHeader: headerName; totalPriceValueHeader: headerTotal
        locationLabelText: locationLabel; locationText: location
        timeContainer: timeRow; timeLabelText: timeLabel; timeText: time
        validityLeftTimeContainer: validityRow; validityLeftTimeText: validity
        nameText: orderer; orderNumberValue: orderNumber
        statusValueContainer: statusRow; statusValueText: statusLabel
        redeemedTimestampContainer: activatedRow; redeemedTimestampValue: activated
        redeemContentContainer: redeemArea; redeemInfoContentContainer: redeemInfo
        redeemCountdownContentContainer: countdownBox; redeemCountdownTimerText: countdown
        redeemButton: redeemTap; redeemProgressParent: redeemProgress
        orderSummaryView: summary
        shopPicture: shopImage; defaultPicture: "shopping/store-default"
        shopNameText: shopName; shopLocationText: shopLocation; shopOpeningHoursText: shopHours; shopPhoneNumberText: shopPhone
        openMapButton: mapTap
        receiptProgressParent: receiptProgress; contentView: content
        productPool: linePool; loungeProductPool: loungeLinePool
        loungeInstructionsContainer: loungeInstructions
    }
    Picture { color: "#F2F4F7"; raycastTarget: true }

    SceneObject {
        id: content
        objectName: "Content"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        RectMask {}
        Picture { color: "#00FFFFFF"; raycastTarget: true }
        ScrollRect { content: column; horizontal: false; vertical: true }
        SceneObject {
            id: column
            objectName: "ReceiptColumn"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); sizeDelta: Qt.point(0, 0)
            VerticalLayoutGroup { spacing: 12; paddingLeft: 16; paddingRight: 16; paddingTop: 16; paddingBottom: 24; childControlWidth: true; childControlHeight: true; childForceExpandWidth: true; childForceExpandHeight: false }
            ContentSizeFitter { verticalFit: ContentSizeFitter.PreferredSize }

            SceneObject {
                objectName: "Header"
                LayoutElement { preferredHeight: 72 }
                SceneObject { id: normalFace; anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0); Picture { source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "#0C2645" } }
                SceneObject { id: voucherFace; active: false; anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0); Picture { source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "#0074F2" } }
                SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0.65, 1); pivot: Qt.point(0, 0.5); anchoredPosition: Qt.point(16, 0); sizeDelta: Qt.point(-16, 0)
                    TextElement { id: headerName; fontSize: 19; fontWeight: 700; color: "white"; overflow: TextElement.Ellipsis; verticalAlignment: TextElement.Middle } }
                SceneObject { anchorMin: Qt.point(0.65, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(1, 0.5); anchoredPosition: Qt.point(-16, 0); sizeDelta: Qt.point(-16, 0)
                    TextElement { id: headerTotal; fontSize: 19; fontWeight: 700; color: "white"; horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle } }
            }

            SceneObject {
                objectName: "Details"
                Picture { source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "white" }
                VerticalLayoutGroup { spacing: 6; paddingLeft: 16; paddingRight: 16; paddingTop: 12; paddingBottom: 12; childControlWidth: true; childControlHeight: true; childForceExpandWidth: true; childForceExpandHeight: false }
                SceneObject { objectName: "LocationRow"; LayoutElement { preferredHeight: 40 }
                    SceneObject { anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                        TextElement { id: locationHeader; fontSize: 12; color: "#4A5B70"; verticalAlignment: TextElement.Middle }
                        LocalizedTextLabel { id: locationLabel; textObject: locationHeader } }
                    SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0.5); sizeDelta: Qt.point(0, 0)
                        TextElement { id: location; fontSize: 15; fontWeight: 600; color: "#0C2645"; overflow: TextElement.Ellipsis; verticalAlignment: TextElement.Middle } } }
                SceneObject { id: timeRow; objectName: "TimeRow"; active: false; LayoutElement { preferredHeight: 40 }
                    SceneObject { anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                        TextElement { id: timeHeader; fontSize: 12; color: "#4A5B70"; verticalAlignment: TextElement.Middle }
                        LocalizedTextLabel { id: timeLabel; textObject: timeHeader } }
                    SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0.5); sizeDelta: Qt.point(0, 0)
                        TextElement { id: time; fontSize: 15; fontWeight: 600; color: "#0C2645"; overflow: TextElement.Ellipsis; verticalAlignment: TextElement.Middle } } }
                SceneObject { id: validityRow; objectName: "ValidityRow"; active: false; LayoutElement { preferredHeight: 24 }
                    SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0.6, 1); sizeDelta: Qt.point(0, 0)
                        TextElement { id: validityHeader; fontSize: 13; color: "#4A5B70"; verticalAlignment: TextElement.Middle }
                        LocalizedTextLabel { textObject: validityHeader; localizedKey: "StoreReceiptDetails.Header.ValidityLeftLabel" } }
                    SceneObject { objectName: "ValidityLeft"; anchorMin: Qt.point(0.6, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                        TextElement { id: validity; fontSize: 15; fontWeight: 700; color: "#0C2645"; horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle } } }
                SceneObject { id: statusRow; objectName: "StatusRow"; active: false; LayoutElement { preferredHeight: 24 }
                    SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0.3, 1); sizeDelta: Qt.point(0, 0)
                        TextElement { id: statusHeader; fontSize: 13; color: "#4A5B70"; verticalAlignment: TextElement.Middle }
                        LocalizedTextLabel { textObject: statusHeader; localizedKey: "StoreReceiptDetails.StatusLabel" } }
                    SceneObject { objectName: "Status"; anchorMin: Qt.point(0.3, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                        TextElement { id: status; fontSize: 15; fontWeight: 700; color: "#0C2645"; horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle }
                        LocalizedTextLabel { id: statusLabel; textObject: status } } }
                SceneObject { id: activatedRow; objectName: "ActivatedRow"; active: false; LayoutElement { preferredHeight: 24 }
                    SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0.5, 1); sizeDelta: Qt.point(0, 0)
                        TextElement { id: activatedHeader; fontSize: 13; color: "#4A5B70"; verticalAlignment: TextElement.Middle }
                        LocalizedTextLabel { textObject: activatedHeader; localizedKey: "StoreReceiptDetails.RedeemedTimestampLabel" } }
                    SceneObject { objectName: "ActivatedAt"; anchorMin: Qt.point(0.5, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                        TextElement { id: activated; fontSize: 15; fontWeight: 600; color: "#0C2645"; horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle } } }
                SceneObject { objectName: "OrdererRow"; LayoutElement { preferredHeight: 24 }
                    SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0.6, 1); sizeDelta: Qt.point(0, 0)
                        TextElement { id: orderer; fontSize: 14; color: "#0C2645"; overflow: TextElement.Ellipsis; verticalAlignment: TextElement.Middle } }
                    SceneObject { anchorMin: Qt.point(0.6, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                        TextElement { id: orderNumber; fontSize: 14; fontWeight: 600; color: "#4A5B70"; horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle } } }
            }

            SceneObject {
                id: redeemArea
                objectName: "RedeemArea"
                active: false
                LayoutElement { preferredHeight: 150 }
                Picture { source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "white" }
                SceneObject {
                    id: redeemInfo
                    objectName: "RedeemInfo"
                    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                    SceneObject { anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); anchoredPosition: Qt.point(0, -12); sizeDelta: Qt.point(-32, 64)
                        TextElement { id: redeemText; fontSize: 14; lineSpacing: 20; color: "#0C2645"; wordWrap: true; verticalAlignment: TextElement.Top }
                        LocalizedTextLabel { textObject: redeemText; localizedKey: "StoreReceiptDetails.Redeem.Info" } }
                    SceneObject {
                        objectName: "RedeemButton"
                        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0); anchoredPosition: Qt.point(0, 16); sizeDelta: Qt.point(-32, 48)
                        Picture { id: redeemFace; source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "#0074F2"; raycastTarget: true }
                        Button { id: redeemTap; targetGraphic: redeemFace; pressedColor: "#005BC0" }
                        SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                            TextElement { id: redeemLabel; fontSize: 16; fontWeight: 700; color: "white"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle }
                            LocalizedTextLabel { textObject: redeemLabel; localizedKey: "StoreReceiptDetails.Redeem.Button" } }
                    }
                }
                SceneObject {
                    id: countdownBox
                    objectName: "ActivationCountdown"
                    active: false
                    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                    SceneObject { anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); anchoredPosition: Qt.point(0, -16); sizeDelta: Qt.point(-32, 40)
                        TextElement { id: countdownHeader; fontSize: 14; lineSpacing: 20; color: "#0C2645"; wordWrap: true; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Top }
                        LocalizedTextLabel { textObject: countdownHeader; localizedKey: "StoreReceiptDetails.Redeem.CountdownTitle" } }
                    SceneObject { objectName: "Countdown"; anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0); anchoredPosition: Qt.point(0, 24); sizeDelta: Qt.point(-32, 56)
                        TextElement { id: countdown; fontSize: 40; fontWeight: 700; color: "#1E7B34"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle } }
                }
                SceneObject { id: redeemProgress; objectName: "RedeemProgress"; anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0) }
            }

            SceneObject {
                id: loungeInstructions
                objectName: "LoungeInstructions"
                active: false
                LayoutElement { preferredHeight: 84 }
                Picture { source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "#E6F0FD" }
                SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-32, -24)
                    TextElement { id: loungeText; fontSize: 14; lineSpacing: 20; color: "#0C2645"; wordWrap: true; verticalAlignment: TextElement.Middle }
                    LocalizedTextLabel { textObject: loungeText; localizedKey: "StoreReceiptDetails.LoungeInstructions" } }
            }

            SceneObject {
                objectName: "Lines"
                Picture { source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "white" }
                // As tall as its product lines and the sums under them.
                VerticalLayoutGroup { spacing: 12; paddingLeft: 16; paddingRight: 16; paddingTop: 8; paddingBottom: 8; childControlWidth: true; childControlHeight: true; childForceExpandWidth: true; childForceExpandHeight: false }
                SceneObject {
                    id: lines
                    objectName: "StoreLines"
                    VerticalLayoutGroup { spacing: 4; childControlWidth: true; childControlHeight: true; childForceExpandWidth: true; childForceExpandHeight: false }
                    ObjectPooler { id: linePool; templatePath: "shopping/ReceiptProductLine"; container: lines }
                }
                SceneObject {
                    id: loungeLines
                    objectName: "LoungeLines"
                    active: false
                    VerticalLayoutGroup { spacing: 4; childControlWidth: true; childControlHeight: true; childForceExpandWidth: true; childForceExpandHeight: false }
                    ObjectPooler { id: loungeLinePool; templatePath: "shopping/ReceiptProductLine"; container: loungeLines }
                }
                SceneObject {
                    objectName: "Summary"
                    LayoutElement { preferredHeight: 72 }
                    OrderSummaryView { id: summary; totalWithoutVatValue: withoutVat; vatValue: vat; totalInclVatValue: withVat }
                    SceneObject { anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); sizeDelta: Qt.point(0, 1); Picture { color: "#DDE3EA" } }
                    SceneObject { anchorMin: Qt.point(0, 0.66); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                        SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0.6, 1); sizeDelta: Qt.point(0, 0)
                            TextElement { id: withoutVatLabel; fontSize: 13; color: "#4A5B70"; verticalAlignment: TextElement.Middle }
                            LocalizedTextLabel { textObject: withoutVatLabel; localizedKey: "OrderSummaryView.TotalWithoutVATLabel" } }
                        SceneObject { anchorMin: Qt.point(0.6, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                            TextElement { id: withoutVat; fontSize: 13; color: "#0C2645"; horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle } } }
                    SceneObject { anchorMin: Qt.point(0, 0.33); anchorMax: Qt.point(1, 0.66); sizeDelta: Qt.point(0, 0)
                        SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0.6, 1); sizeDelta: Qt.point(0, 0)
                            TextElement { id: vatLabel; fontSize: 13; color: "#4A5B70"; verticalAlignment: TextElement.Middle }
                            LocalizedTextLabel { textObject: vatLabel; localizedKey: "OrderSummaryView.VATLabel" } }
                        SceneObject { anchorMin: Qt.point(0.6, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                            TextElement { id: vat; fontSize: 13; color: "#0C2645"; horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle } } }
                    SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0.33); sizeDelta: Qt.point(0, 0)
                        SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0.6, 1); sizeDelta: Qt.point(0, 0)
                            TextElement { id: withVatLabel; fontSize: 15; fontWeight: 700; color: "#0C2645"; verticalAlignment: TextElement.Middle }
                            LocalizedTextLabel { textObject: withVatLabel; localizedKey: "OrderSummaryView.TotalLabel" } }
                        SceneObject { objectName: "TotalWithVat"; anchorMin: Qt.point(0.6, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                            TextElement { id: withVat; fontSize: 15; fontWeight: 700; color: "#0C2645"; horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle } } }
                }
            }

            SceneObject {
                objectName: "Shop"
                LayoutElement { preferredHeight: 268 }
                Picture { source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "white" }
                SceneObject { anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); anchoredPosition: Qt.point(0, -8); sizeDelta: Qt.point(-16, 96)
                    Picture { id: shopImage; preserveAspect: true } }
                SceneObject { anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 1); anchoredPosition: Qt.point(16, -110); sizeDelta: Qt.point(-32, 24)
                    TextElement { id: shopName; fontSize: 16; fontWeight: 700; color: "#0C2645"; overflow: TextElement.Ellipsis; verticalAlignment: TextElement.Middle } }
                SceneObject { anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 1); anchoredPosition: Qt.point(16, -136); sizeDelta: Qt.point(-32, 20)
                    TextElement { id: shopLocation; fontSize: 13; color: "#0C2645"; overflow: TextElement.Ellipsis; verticalAlignment: TextElement.Middle } }
                SceneObject { anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 1); anchoredPosition: Qt.point(16, -158); sizeDelta: Qt.point(-32, 20)
                    TextElement { id: shopHours; fontSize: 13; color: "#0C2645"; overflow: TextElement.Ellipsis; verticalAlignment: TextElement.Middle } }
                SceneObject { anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 1); anchoredPosition: Qt.point(16, -180); sizeDelta: Qt.point(-32, 20)
                    TextElement { id: shopPhone; fontSize: 13; color: "#0C2645"; overflow: TextElement.Ellipsis; verticalAlignment: TextElement.Middle } }
                // Under the shop's details, as wide as the redeem button above, so that no label is cut.
                SceneObject {
                    objectName: "MapButton"
                    anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); anchoredPosition: Qt.point(0, -208); sizeDelta: Qt.point(-32, 44)
                    Picture { id: mapFace; source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "#E6F0FD"; raycastTarget: true }
                    Button { id: mapTap; targetGraphic: mapFace; pressedColor: "#C9DDF8" }
                    SceneObject { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-16, 0)
                        TextElement { id: mapText; fontSize: 15; fontWeight: 700; color: "#0074F2"; wordWrap: false; overflow: TextElement.Ellipsis; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle }
                        LocalizedTextLabel { textObject: mapText; localizedKey: "Service.ShowOnMap" } }
                }
            }
        }
    }
    SceneObject { id: receiptProgress; objectName: "ReceiptProgress"; anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0) }
}
