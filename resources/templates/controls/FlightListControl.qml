import QtQuick
import Varnholm.Platform
import Varnholm.Travel

// One tab of the flights screen: the list under its sticky day header, the empty-list message
// and the loading and error view.
SceneObject {
    objectName: "FlightList"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)

    FlightListControl {
        header: header
        scrollOverHeader: scrollOverHeader
        scroller: scroller
        flightsContainer: flights
        errorContainer: empty
        localizedErrorKey: emptyLabel
        progressRoot: progress
        loadingRoot: loading
        spinner: spinner
        loadingLabel: loadingLabel
        errorRoot: failure
        errorHeaderLabel: failureHeader
        errorMessageLabel: failureMessage
        retryButton: retryButton
    }
    Picture { color: "#f2f5f9" }

    SceneObject {
        id: flights
        objectName: "Flights"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        SceneObject {
            objectName: "Scroller"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
            RectMask {}
            ScrollRect { id: scrollRect; content: listContent; horizontal: false }
            RecyclingList { id: scroller; paddingTop: 30; paddingBottom: 16 }
            SceneObject {
                id: listContent
                objectName: "Content"
                anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
                sizeDelta: Qt.point(0, 0)
            }
        }
        SceneObject {
            objectName: "StickyHeader"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
            sizeDelta: Qt.point(0, 30)
            FlightDayControl { id: header; text: headerText }
            Picture { color: "#e9eef5" }
            SceneObject {
                objectName: "Text"
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-32, 0)
                TextElement { id: headerText; fontSize: 12; fontWeight: 600; color: "#0c2645" }
            }
        }
        SceneObject {
            objectName: "SlidingHeader"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
            sizeDelta: Qt.point(0, 30)
            active: false
            FlightDayControl { id: scrollOverHeader; text: slidingText }
            Picture { color: "#e9eef5" }
            SceneObject {
                objectName: "Text"
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-32, 0)
                TextElement { id: slidingText; fontSize: 12; fontWeight: 600; color: "#0c2645" }
            }
        }
    }

    SceneObject {
        id: empty
        objectName: "Empty"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, -64); sizeDelta: Qt.point(-64, 140)
        active: false
        SceneObject {
            objectName: "Icon"
            anchorMin: Qt.point(0.5, 1); anchorMax: Qt.point(0.5, 1); pivot: Qt.point(0.5, 1)
            sizeDelta: Qt.point(56, 56)
            TextElement {
                text: "\ue539"; fontFamily: "Material Icons"; fontSize: 48; color: "#9fb3c8"
                horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle
            }
        }
        SceneObject {
            objectName: "Message"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
            anchoredPosition: Qt.point(0, -68); sizeDelta: Qt.point(0, 60)
            TextElement {
                id: emptyText; fontSize: 15; color: "#4d5d70"; wordWrap: true
                horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Top
            }
            LocalizedTextLabel { id: emptyLabel; localizedKey: ""; textObject: emptyText }
        }
    }

    SceneObject {
        id: progress
        objectName: "Progress"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        active: false
        SceneObject {
            id: loading
            objectName: "Loading"
            anchorMin: Qt.point(0.5, 1); anchorMax: Qt.point(0.5, 1); pivot: Qt.point(0.5, 1)
            anchoredPosition: Qt.point(0, -80); sizeDelta: Qt.point(300, 100)
            SceneObject {
                id: spinner
                objectName: "Spinner"
                anchorMin: Qt.point(0.5, 1); anchorMax: Qt.point(0.5, 1)
                anchoredPosition: Qt.point(0, -22); sizeDelta: Qt.point(40, 40)
                TextElement {
                    text: "\ue863"; fontFamily: "Material Icons"; fontSize: 40; color: "#0074f2"
                    horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle
                }
            }
            SceneObject {
                objectName: "Text"
                anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
                anchoredPosition: Qt.point(0, -54); sizeDelta: Qt.point(0, 24)
                TextElement { id: loadingText; fontSize: 14; color: "#4d5d70"; horizontalAlignment: TextElement.Center }
                LocalizedTextLabel { id: loadingLabel; localizedKey: ""; textObject: loadingText }
            }
        }
        SceneObject {
            id: failure
            objectName: "Failure"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
            anchoredPosition: Qt.point(0, -64); sizeDelta: Qt.point(-64, 220)
            SceneObject {
                objectName: "Icon"
                anchorMin: Qt.point(0.5, 1); anchorMax: Qt.point(0.5, 1); pivot: Qt.point(0.5, 1)
                sizeDelta: Qt.point(48, 48)
                TextElement {
                    text: "\ue001"; fontFamily: "Material Icons"; fontSize: 44; color: "#c8102e"
                    horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle
                }
            }
            SceneObject {
                objectName: "Header"
                anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
                anchoredPosition: Qt.point(0, -60); sizeDelta: Qt.point(0, 24)
                TextElement {
                    id: failureHeaderText; fontSize: 17; fontWeight: 700; color: "#0c2645"
                    horizontalAlignment: TextElement.Center
                }
                LocalizedTextLabel { id: failureHeader; localizedKey: ""; textObject: failureHeaderText }
            }
            SceneObject {
                objectName: "Message"
                anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
                anchoredPosition: Qt.point(0, -90); sizeDelta: Qt.point(0, 44)
                TextElement {
                    id: failureMessageText; fontSize: 14; color: "#4d5d70"; wordWrap: true
                    horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Top
                }
                LocalizedTextLabel { id: failureMessage; localizedKey: ""; textObject: failureMessageText }
            }
            SceneObject {
                objectName: "Retry"
                anchorMin: Qt.point(0.5, 1); anchorMax: Qt.point(0.5, 1); pivot: Qt.point(0.5, 1)
                anchoredPosition: Qt.point(0, -146); sizeDelta: Qt.point(160, 44)
                Button { id: retryButton; targetGraphic: retryOutline }
                Picture {
                    id: retryOutline; source: "travel/rounded-outline"; drawMode: Picture.Sliced; color: "#0074f2"
                    borderLeft: 8; borderRight: 8; borderTop: 8; borderBottom: 8
                }
                SceneObject {
                    objectName: "Label"
                    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-16, 0)
                    TextElement {
                        id: retryText; fontSize: 15; fontWeight: 600; color: "#0074f2"
                        horizontalAlignment: TextElement.Center
                    }
                    LocalizedTextLabel { localizedKey: "Generic.Button.Retry"; textObject: retryText }
                }
            }
        }
    }
}
