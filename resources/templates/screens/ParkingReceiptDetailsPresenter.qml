import QtQuick
import Varnholm.Platform
import Varnholm.Shell
import Varnholm.Parking
import "../parking"

// A paid parking reservation: the stay and its hall, the entry code, the add-ons and the order.
SceneObject {
    objectName: "ParkingReceiptDetailsPresenter"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)

    ParkingReceiptDetailsPresenter {
        title: titleLabel.label
        priceText: priceRow.value
        parkingAreaText: hallRow.value
        durationStartValue: startRow.value
        durationEndValue: endRow.value
        startTimeValueText: orderStartRow.value
        endTimeValueText: orderEndRow.value
        durationInfo: durationNote
        durationInfoValue: durationNoteText
        nameText: nameRow.value
        referenceValue: referenceRow.value
        totalPrice: totalRow.value
        carWashObject: washCard
        carWashPrice: washPriceRow.value
        carWashType: washTypeRow.value
        premiumLaneObject: laneCard
        premiumLanePrice: lanePriceRow.value
        premiumLaneInfoButton: laneInfo.button
        dropdownObject: dropdown
        dropdownToggle: dropdownSwitch
        dropdownArrow: arrow
        mainName: mainPassenger.value
        nameContainer: otherPassengers
        additionalName1: passenger2.value
        additionalName2: passenger3.value
        additionalName3: passenger4.value
        additionalName4: passenger5.value
        qrCodeImage: qrPicture
        qrProgressViewContainer: qrProgress
        qrInfoButton: qrInfo.button
        mapButton: mapTap
    }
    CanvasGroup {}
    Picture { color: "#F2F4F7" }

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
            VerticalLayoutGroup { spacing: 12; paddingLeft: 16; paddingRight: 16; paddingTop: 16; paddingBottom: 24; childControlWidth: true; childControlHeight: true; childForceExpandWidth: true; childForceExpandHeight: false }
            ContentSizeFitter { verticalFit: ContentSizeFitter.PreferredSize }

            SceneObject {
                objectName: "StayCard"
                Picture { source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "white" }
                VerticalLayoutGroup { spacing: 4; paddingLeft: 16; paddingRight: 16; paddingTop: 12; paddingBottom: 12; childControlWidth: true; childControlHeight: true; childForceExpandWidth: true; childForceExpandHeight: false }
                ReceiptHeading { id: titleLabel }
                ReceiptRow { id: hallRow; objectName: "Hall"; labelKey: "ParkingReceiptDetails.Hall" }
                ReceiptRow { id: startRow; objectName: "Start"; labelKey: "ParkingReceiptDetails.Start" }
                ReceiptRow { id: endRow; objectName: "End"; labelKey: "ParkingReceiptDetails.End" }
                ReceiptRow { id: priceRow; objectName: "ParkingPrice"; labelKey: "ParkingReceiptDetails.ParkingPrice" }
                SceneObject {
                    id: durationNote
                    objectName: "DurationNote"
                    LayoutElement { preferredHeight: 40 }
                    TextElement { id: durationNoteText; fontSize: 13; lineSpacing: 18; color: "#4A5A6E"; wordWrap: true; verticalAlignment: TextElement.Middle; raycastTarget: false }
                }
            }

            SceneObject {
                objectName: "MapButton"
                LayoutElement { preferredHeight: 48 }
                Picture { id: mapFace; source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "#0074F2"; raycastTarget: true }
                Button { id: mapTap; targetGraphic: mapFace; pressedColor: "#005BBF" }
                SceneObject {
                    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-16, 0)
                    TextElement { id: mapText; fontSize: 16; fontWeight: 600; color: "white"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false }
                    LocalizedTextLabel { localizedKey: "ParkingReceiptDetails.ShowMap"; textObject: mapText }
                }
            }

            SceneObject {
                objectName: "CodeCard"
                LayoutElement { preferredHeight: 300 }
                Picture { source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "white" }
                SceneObject {
                    objectName: "CodeHeading"
                    anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
                    anchoredPosition: Qt.point(0, -8); sizeDelta: Qt.point(-32, 36)
                    TextElement { id: codeHeadingText; fontSize: 16; fontWeight: 600; color: "#0C2645"; verticalAlignment: TextElement.Middle; raycastTarget: false }
                    LocalizedTextLabel { localizedKey: "ParkingReceiptDetails.QR.Title"; textObject: codeHeadingText }
                }
                InfoGlyphButton {
                    id: qrInfo
                    objectName: "QrInfo"
                    anchorMin: Qt.point(1, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(1, 1)
                    anchoredPosition: Qt.point(-4, -4)
                }
                SceneObject {
                    objectName: "Code"
                    anchorMin: Qt.point(0.5, 0); anchorMax: Qt.point(0.5, 0); pivot: Qt.point(0.5, 0)
                    anchoredPosition: Qt.point(0, 24); sizeDelta: Qt.point(220, 220)
                    Picture { id: qrPicture; preserveAspect: true; raycastTarget: false }
                }
                SceneObject {
                    id: qrProgress
                    objectName: "CodeProgress"
                    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0)
                    anchoredPosition: Qt.point(0, 16); sizeDelta: Qt.point(0, 236)
                }
            }

            SceneObject {
                id: washCard
                objectName: "CarWashCard"
                Picture { source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "white" }
                VerticalLayoutGroup { spacing: 4; paddingLeft: 16; paddingRight: 16; paddingTop: 12; paddingBottom: 12; childControlWidth: true; childControlHeight: true; childForceExpandWidth: true; childForceExpandHeight: false }
                ReceiptHeading { key: "Addons.SelectionPage.CarWash" }
                ReceiptRow { id: washTypeRow; objectName: "WashType"; labelKey: "ParkingReceiptDetails.WashType" }
                ReceiptRow { id: washPriceRow; objectName: "WashPrice"; labelKey: "ParkingReceiptDetails.AddonPrice" }
            }

            SceneObject {
                id: laneCard
                objectName: "PremiumLaneCard"
                Picture { source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "white" }
                VerticalLayoutGroup { spacing: 4; paddingLeft: 16; paddingRight: 16; paddingTop: 12; paddingBottom: 12; childControlWidth: true; childControlHeight: true; childForceExpandWidth: true; childForceExpandHeight: false }
                SceneObject {
                    objectName: "LaneHeading"
                    LayoutElement { preferredHeight: 32 }
                    ReceiptHeading { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-48, 0); pivot: Qt.point(0, 0.5); key: "Addons.SelectionPage.PremiumLane" }
                    InfoGlyphButton {
                        id: laneInfo
                        objectName: "PremiumLaneInfo"
                        anchorMin: Qt.point(1, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(1, 0.5)
                        anchoredPosition: Qt.point(12, 0)
                    }
                }
                ReceiptRow { id: lanePriceRow; objectName: "LanePrice"; labelKey: "ParkingReceiptDetails.AddonPrice" }
                ReceiptRow { id: mainPassenger; objectName: "MainPassenger"; labelKey: "ParkingReceiptDetails.MainPassenger" }
                SceneObject {
                    id: dropdown
                    objectName: "OtherPassengersSwitch"
                    LayoutElement { preferredHeight: 44 }
                    Picture { id: dropdownFace; color: "#00FFFFFF"; raycastTarget: true }
                    Toggle { id: dropdownSwitch; targetGraphic: dropdownFace; pressedColor: "#110074F2" }
                    SceneObject {
                        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-40, 0); pivot: Qt.point(0, 0.5)
                        TextElement { id: otherText; fontSize: 15; fontWeight: 500; color: "#0074F2"; verticalAlignment: TextElement.Middle; raycastTarget: false }
                        LocalizedTextLabel { localizedKey: "ParkingReceiptDetails.OtherPassengers"; textObject: otherText }
                    }
                    SceneObject {
                        id: arrow
                        objectName: "Arrow"
                        anchorMin: Qt.point(1, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(0.5, 0.5)
                        anchoredPosition: Qt.point(-16, 0); sizeDelta: Qt.point(24, 24)
                        TextElement { text: "\ue5e1"; fontFamily: "Material Icons"; fontSize: 18; color: "#0074F2"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false }
                    }
                }
                SceneObject {
                    id: otherPassengers
                    objectName: "OtherPassengers"
                    VerticalLayoutGroup { spacing: 0; childControlWidth: true; childControlHeight: true; childForceExpandWidth: true; childForceExpandHeight: false }
                    ContentSizeFitter { verticalFit: ContentSizeFitter.PreferredSize }
                    ReceiptRow { id: passenger2; labelKey: "ParkingReceiptDetails.Passenger2" }
                    ReceiptRow { id: passenger3; labelKey: "ParkingReceiptDetails.Passenger3" }
                    ReceiptRow { id: passenger4; labelKey: "ParkingReceiptDetails.Passenger4" }
                    ReceiptRow { id: passenger5; labelKey: "ParkingReceiptDetails.Passenger5" }
                }
            }

            SceneObject {
                objectName: "OrderCard"
                Picture { source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "white" }
                VerticalLayoutGroup { spacing: 4; paddingLeft: 16; paddingRight: 16; paddingTop: 12; paddingBottom: 12; childControlWidth: true; childControlHeight: true; childForceExpandWidth: true; childForceExpandHeight: false }
                ReceiptHeading { key: "ParkingReceiptDetails.OrderTitle" }
                ReceiptRow { id: nameRow; objectName: "Name"; labelKey: "ParkingReceiptDetails.Name" }
                ReceiptRow { id: referenceRow; objectName: "Reference"; labelKey: "ParkingReceiptDetails.Reference" }
                ReceiptRow { id: orderStartRow; labelKey: "ParkingReceiptDetails.Start" }
                ReceiptRow { id: orderEndRow; labelKey: "ParkingReceiptDetails.End" }
                ReceiptRow { id: totalRow; objectName: "Total"; labelKey: "ParkingReceiptDetails.Total" }
            }


        }
    }
}
