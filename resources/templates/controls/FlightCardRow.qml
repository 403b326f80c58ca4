import QtQuick
import Varnholm.Platform
import Varnholm.Travel

// One flight of a flight list: the first 120 units always show, the details below open on a tap.
SceneObject {
    id: card
    objectName: "FlightCard"
    sizeDelta: Qt.point(375, 120)

    FlightCardControl {
        background: background
        toggleButton: toggleButton
        scheduledTimeText: scheduledTime
        estimatedTimeText: estimatedTime
        airportsText: airports
        flightNumbersText: flightNumbers
        remarkContainer: remarkContainer
        remarkBackground: remarkBackground
        remarkBorder: remarkBorder
        remarkText: remarkText
        terminalText: terminal
        gateContainer: gateContainer
        gateText: gate
        toggleArrow: arrow
        detailsContainer: details
        detailsCanvasGroup: detailsGroup
        checkInContainer: checkIn
        checkInText: checkInValue
        beltContainer: belt
        beltText: beltValue
        beltStatusText: beltStatus
        toggleMyFlightButton: followButton
        toggleMyFlightLabel: followLabel
        toggleMyFlightBackground: followBackground
        topShadow: topShadow
    }
    FlightCardCellView {}
    Picture { id: background; color: "#ffffff" }

    SceneObject {
        objectName: "Summary"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        sizeDelta: Qt.point(0, 120)
        Button { id: toggleButton }
        Picture { color: "#00000000"; raycastTarget: true }

        SceneObject {
            objectName: "ScheduledTime"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 1)
            anchoredPosition: Qt.point(16, -18); sizeDelta: Qt.point(66, 24)
            TextElement { id: scheduledTime; fontSize: 20; fontWeight: 700; color: "#0c2645" }
        }
        SceneObject {
            objectName: "EstimatedTime"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 1)
            anchoredPosition: Qt.point(16, -46); sizeDelta: Qt.point(66, 18)
            TextElement { id: estimatedTime; fontSize: 14; fontWeight: 500; color: "#0074f2" }
        }
        SceneObject {
            objectName: "Airports"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 1)
            anchoredPosition: Qt.point(84, -18); sizeDelta: Qt.point(-84 - 144, 22)
            TextElement { id: airports; fontSize: 16; fontWeight: 600; color: "#0c2645"; overflow: TextElement.Ellipsis }
        }
        SceneObject {
            objectName: "FlightNumbers"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 1)
            anchoredPosition: Qt.point(84, -44); sizeDelta: Qt.point(-84 - 144, 36)
            TextElement {
                id: flightNumbers; fontSize: 13; color: "#4d5d70"; wordWrap: true
                verticalAlignment: TextElement.Top; overflow: TextElement.Ellipsis
            }
        }
        SceneObject {
            id: remarkContainer
            objectName: "Remark"
            anchorMin: Qt.point(1, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(1, 1)
            anchoredPosition: Qt.point(-16, -16); sizeDelta: Qt.point(128, 26)
            Picture {
                id: remarkBackground; source: "travel/rounded"; drawMode: Picture.Sliced
                borderLeft: 8; borderRight: 8; borderTop: 8; borderBottom: 8
            }
            SceneObject {
                objectName: "Border"
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                Picture {
                    id: remarkBorder; source: "travel/rounded-outline"; drawMode: Picture.Sliced
                    borderLeft: 8; borderRight: 8; borderTop: 8; borderBottom: 8
                }
            }
            SceneObject {
                objectName: "Text"
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-12, 0)
                TextElement {
                    id: remarkText; fontSize: 11; fontWeight: 700; color: "#ffffff"
                    horizontalAlignment: TextElement.Center; overflow: TextElement.Ellipsis
                }
            }
        }
        SceneObject {
            objectName: "Terminal"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 1)
            anchoredPosition: Qt.point(84, -86); sizeDelta: Qt.point(104, 20)
            SceneObject {
                objectName: "Label"
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 0.5)
                sizeDelta: Qt.point(66, 0)
                TextElement { id: terminalLabel; fontSize: 12; color: "#4d5d70" }
                LocalizedTextLabel { localizedKey: "Flights.Card.Terminal"; textObject: terminalLabel }
            }
            SceneObject {
                objectName: "Value"
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 0.5)
                anchoredPosition: Qt.point(72, 0); sizeDelta: Qt.point(-72, 0)
                TextElement { id: terminal; fontSize: 13; fontWeight: 700; color: "#0c2645" }
            }
        }
        SceneObject {
            id: gateContainer
            objectName: "Gate"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 1)
            anchoredPosition: Qt.point(196, -86); sizeDelta: Qt.point(104, 20)
            SceneObject {
                objectName: "Label"
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 0.5)
                sizeDelta: Qt.point(40, 0)
                TextElement { id: gateLabel; fontSize: 12; color: "#4d5d70" }
                LocalizedTextLabel { localizedKey: "Flights.Card.Gate"; textObject: gateLabel }
            }
            SceneObject {
                objectName: "Value"
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 0.5)
                anchoredPosition: Qt.point(42, 0); sizeDelta: Qt.point(-42, 0)
                TextElement { id: gate; fontSize: 13; fontWeight: 700; color: "#0c2645" }
            }
        }
        SceneObject {
            id: arrow
            objectName: "Arrow"
            anchorMin: Qt.point(1, 1); anchorMax: Qt.point(1, 1)
            anchoredPosition: Qt.point(-30, -96); sizeDelta: Qt.point(28, 28)
            TextElement {
                text: "\ue5cf"; fontFamily: "Material Icons"; fontSize: 28; color: "#0074f2"
                horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle
            }
        }
    }

    SceneObject {
        id: details
        objectName: "Details"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, -120); sizeDelta: Qt.point(0, 120)
        CanvasGroup { id: detailsGroup }
        SceneObject {
            id: topShadow
            objectName: "Divider"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
            sizeDelta: Qt.point(-32, 1)
            Picture { color: "#d5dde8" }
        }
        SceneObject {
            id: checkIn
            objectName: "CheckIn"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 1)
            anchoredPosition: Qt.point(16, -38); sizeDelta: Qt.point(150, 44)
            SceneObject {
                objectName: "Label"
                anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 1)
                sizeDelta: Qt.point(0, 18)
                TextElement { id: checkInLabel; fontSize: 12; color: "#4d5d70" }
                LocalizedTextLabel { localizedKey: "Flights.Card.CheckIn"; textObject: checkInLabel }
            }
            SceneObject {
                objectName: "Value"
                anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 1)
                anchoredPosition: Qt.point(0, -20); sizeDelta: Qt.point(0, 22)
                TextElement { id: checkInValue; fontSize: 16; fontWeight: 700; color: "#0c2645" }
            }
        }
        SceneObject {
            id: belt
            objectName: "Belt"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 1)
            anchoredPosition: Qt.point(16, -28); sizeDelta: Qt.point(170, 64)
            SceneObject {
                objectName: "Label"
                anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 1)
                sizeDelta: Qt.point(0, 18)
                TextElement { id: beltLabel; fontSize: 12; color: "#4d5d70" }
                LocalizedTextLabel { localizedKey: "Flights.Card.Belt"; textObject: beltLabel }
            }
            SceneObject {
                objectName: "Value"
                anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 1)
                anchoredPosition: Qt.point(0, -20); sizeDelta: Qt.point(0, 22)
                TextElement { id: beltValue; fontSize: 16; fontWeight: 700; color: "#0c2645" }
            }
            SceneObject {
                objectName: "Status"
                anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 1)
                anchoredPosition: Qt.point(0, -44); sizeDelta: Qt.point(0, 18)
                TextElement { id: beltStatus; fontSize: 11; fontWeight: 600; color: "#0074f2"; overflow: TextElement.Ellipsis }
            }
        }
        SceneObject {
            objectName: "Follow"
            anchorMin: Qt.point(1, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(1, 1)
            anchoredPosition: Qt.point(-16, -38); sizeDelta: Qt.point(164, 44)
            Button { id: followButton; targetGraphic: followBackground }
            Picture {
                id: followBackground; source: "travel/pill"; drawMode: Picture.Sliced; color: "#0074f2"
                borderLeft: 22; borderRight: 22; borderTop: 22; borderBottom: 22
            }
            SceneObject {
                objectName: "Label"
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-24, 0)
                TextElement {
                    id: followText; fontSize: 14; fontWeight: 600; color: "#ffffff"
                    horizontalAlignment: TextElement.Center; overflow: TextElement.Ellipsis
                }
                LocalizedTextLabel { id: followLabel; localizedKey: "FlightDetails.FollowFlight"; textObject: followText }
            }
        }
    }
}
