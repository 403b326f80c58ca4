import QtQuick
import Varnholm.Platform
import Varnholm.Parking

// One hall: its icon and name, the walk to the terminals, availability, the price and the period.
SceneObject {
    objectName: "ParkingPlaceControl"
    sizeDelta: Qt.point(343, 128)
    LayoutElement { preferredHeight: 128 }
    ParkingPlaceControl {
        toggle: toggle; card: face; shadow: shadow; icon: icon; hallName: name
        priceText: price; regularPrice: regular; regularPriceText: regularText
        distance: distance; distanceText: distanceValue; distanceExplanation: distanceLabel
        pricingLabel: label; pricingLabelText: labelText; priceInfoButton: infoTap
        availabilityText: availability; availabilityDot: dot; dateText: dates; canvasGroup: group
    }
    CanvasGroup { id: group }
    Picture { id: hit; color: "#00FFFFFF"; raycastTarget: true }
    Toggle { id: toggle; targetGraphic: hit; graphic: selectedRing; normalColor: "#00FFFFFF"; pressedColor: "#00FFFFFF"; disabledColor: "#00FFFFFF" }
    SceneObject {
        objectName: "Shadow"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); anchoredPosition: Qt.point(0, -2); sizeDelta: Qt.point(0, 0)
        Picture { id: shadow; source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "#1A0C2645"; raycastTarget: false }
    }
    SceneObject {
        objectName: "Face"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        Picture { id: face; source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "white"; raycastTarget: false }
    }
    SceneObject {
        objectName: "Selected"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        Picture { id: selectedRing; source: "controls/rounded-border"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "#0074F2"; raycastTarget: false }
    }
    SceneObject {
        objectName: "Icon"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 1)
        anchoredPosition: Qt.point(16, -16); sizeDelta: Qt.point(48, 48)
        Picture { id: icon; preserveAspect: true; raycastTarget: false }
    }
    SceneObject {
        objectName: "Name"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(0.6, 1); pivot: Qt.point(0, 1)
        anchoredPosition: Qt.point(76, -14); sizeDelta: Qt.point(-76, 24)
        TextElement { id: name; fontSize: 18; fontWeight: 700; color: "#0C2645"; verticalAlignment: TextElement.Middle; raycastTarget: false }
    }
    SceneObject {
        id: distance
        objectName: "Distance"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(0.62, 1); pivot: Qt.point(0, 0.5)
        anchoredPosition: Qt.point(76, -50); sizeDelta: Qt.point(-76, 20)
        SceneObject {
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 0.5); sizeDelta: Qt.point(60, 0)
            TextElement { id: distanceValue; fontSize: 14; fontWeight: 600; color: "#0C2645"; verticalAlignment: TextElement.Middle; raycastTarget: false }
        }
        SceneObject {
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 0.5)
            anchoredPosition: Qt.point(52, 0); sizeDelta: Qt.point(-52, 0)
            TextElement { id: distanceLabel; fontSize: 13; color: "#5B6B7F"; verticalAlignment: TextElement.Middle; overflow: TextElement.Ellipsis; raycastTarget: false }
        }
    }
    SceneObject {
        objectName: "Availability"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(0.62, 1); pivot: Qt.point(0, 0.5)
        anchoredPosition: Qt.point(76, -74); sizeDelta: Qt.point(-76, 20)
        SceneObject {
            anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(0, 0.5); pivot: Qt.point(0, 0.5); sizeDelta: Qt.point(8, 8)
            Picture { id: dot; source: "controls/circle"; raycastTarget: false }
        }
        SceneObject {
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 0.5)
            anchoredPosition: Qt.point(14, 0); sizeDelta: Qt.point(-14, 0)
            TextElement { id: availability; fontSize: 13; fontWeight: 600; verticalAlignment: TextElement.Middle; raycastTarget: false }
        }
    }
    SceneObject {
        objectName: "Price"
        anchorMin: Qt.point(1, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(1, 1)
        anchoredPosition: Qt.point(-16, -12); sizeDelta: Qt.point(110, 32)
        TextElement { id: price; fontSize: 24; fontWeight: 700; color: "#0C2645"; horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle; raycastTarget: false }
    }
    SceneObject {
        id: regular
        objectName: "RegularPrice"
        anchorMin: Qt.point(1, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(1, 1)
        anchoredPosition: Qt.point(-16, -44); sizeDelta: Qt.point(110, 18)
        TextElement { id: regularText; fontSize: 13; color: "#5B6B7F"; horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle; raycastTarget: false }
        SceneObject {
            objectName: "Strike"
            anchorMin: Qt.point(1, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(1, 0.5); sizeDelta: Qt.point(34, 1)
            Picture { color: "#5B6B7F"; raycastTarget: false }
        }
    }
    SceneObject {
        id: label
        objectName: "PricingLabel"
        anchorMin: Qt.point(1, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(1, 1)
        anchoredPosition: Qt.point(-8, -64); sizeDelta: Qt.point(136, 28)
        SceneObject {
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-28, 0); pivot: Qt.point(0, 0.5)
            TextElement { id: labelText; fontSize: 12; fontWeight: 600; color: "#0074F2"; horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle; overflow: TextElement.Ellipsis; raycastTarget: false }
        }
        SceneObject {
            objectName: "PriceInfo"
            anchorMin: Qt.point(1, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(1, 0.5); sizeDelta: Qt.point(28, 28)
            Picture { id: infoFace; color: "#00FFFFFF"; raycastTarget: true }
            Button { id: infoTap; targetGraphic: infoFace; pressedColor: "#220074F2" }
            TextElement { text: "\ue88e"; fontFamily: "Material Icons"; fontSize: 18; color: "#0074F2"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false }
        }
    }
    SceneObject {
        objectName: "Dates"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0)
        anchoredPosition: Qt.point(0, 10); sizeDelta: Qt.point(-32, 20)
        TextElement { id: dates; fontSize: 13; color: "#5B6B7F"; verticalAlignment: TextElement.Middle; raycastTarget: false }
    }
}
