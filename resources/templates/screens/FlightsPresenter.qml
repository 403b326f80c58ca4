import QtQuick
import Varnholm.Platform
import Varnholm.Travel

// The flights screen: the search header, the three tabs and their lists.
SceneObject {
    objectName: "FlightsPresenter"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)

    FlightsPresenter {
        headerContent: search
        departuresTab: departuresTab
        arrivalsTab: arrivalsTab
        myFlightsTab: myFlightsTab
        departuresLabel: departuresLabel
        arrivalsLabel: arrivalsLabel
        myFlightsLabel: myFlightsLabel
        tabHighlight: highlight
        pages: pages
    }
    CanvasGroup {}
    Picture { color: "#f2f5f9" }

    SceneObject {
        id: root
        objectName: "Search"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        sizeDelta: Qt.point(0, 64)
        Picture { color: "#ffffff" }
        FlightSearchControl {
            id: search
            rootContainer: root
            searchContainer: searchBox
            dateContainer: dateBox
            searchRegion: searchRegion
            dateRegion: dateRegion
            clearSearchButton: clearSearch
            clearDateButton: clearDate
            searchField: searchField
            searchPlaceholderLocalizedKey: placeholderLabel
            dateLocalizationKey: dateLabel
            searchPlaceholderText: placeholderText
        }
        SceneObject {
            id: searchBox
            objectName: "SearchBox"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(0.5, 1); pivot: Qt.point(0, 1)
            anchoredPosition: Qt.point(16, -10); sizeDelta: Qt.point(-20, 44)
            Picture {
                source: "travel/rounded"; drawMode: Picture.Sliced; color: "#eef2f7"
                borderLeft: 8; borderRight: 8; borderTop: 8; borderBottom: 8
            }
            SceneObject {
                objectName: "Icon"
                anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(0, 0.5); pivot: Qt.point(0, 0.5)
                anchoredPosition: Qt.point(10, 0); sizeDelta: Qt.point(24, 24)
                TextElement {
                    text: "\ue8b6"; fontFamily: "Material Icons"; fontSize: 22; color: "#0074f2"
                    horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle
                }
            }
            SceneObject {
                objectName: "Field"
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 0.5)
                anchoredPosition: Qt.point(40, 0); sizeDelta: Qt.point(-40 - 40, 0)
                InputField { id: searchField; fontSize: 15; textColor: "#0c2645"; placeholder: placeholderText }
                SceneObject {
                    objectName: "Placeholder"
                    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                    TextElement { id: placeholderText; fontSize: 15; fontWeight: 500; color: "#0074f2"; wordWrap: false; overflow: TextElement.Ellipsis }
                    LocalizedTextLabel { id: placeholderLabel; localizedKey: "Flights.Filter.SearchPlaceholderShort"; textObject: placeholderText }
                }
            }
            SceneObject {
                objectName: "Region"
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                Button { id: searchRegion }
                Picture { color: "#00000000" }
            }
            SceneObject {
                objectName: "Clear"
                anchorMin: Qt.point(1, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(1, 0.5)
                anchoredPosition: Qt.point(0, 0); sizeDelta: Qt.point(40, 44)
                active: false
                Button { id: clearSearch }
                Picture { color: "#00000000" }
                TextElement {
                    text: "\ue5cd"; fontFamily: "Material Icons"; fontSize: 20; color: "#4d5d70"
                    horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle
                }
            }
        }
        SceneObject {
            id: dateBox
            objectName: "DateBox"
            anchorMin: Qt.point(0.5, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 1)
            anchoredPosition: Qt.point(4, -10); sizeDelta: Qt.point(-20, 44)
            Picture {
                source: "travel/rounded"; drawMode: Picture.Sliced; color: "#eef2f7"
                borderLeft: 8; borderRight: 8; borderTop: 8; borderBottom: 8
            }
            SceneObject {
                objectName: "Region"
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                Button { id: dateRegion }
                Picture { color: "#00000000" }
                SceneObject {
                    objectName: "Icon"
                    anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(0, 0.5); pivot: Qt.point(0, 0.5)
                    anchoredPosition: Qt.point(10, 0); sizeDelta: Qt.point(22, 22)
                    TextElement {
                        text: "\ue935"; fontFamily: "Material Icons"; fontSize: 20; color: "#0074f2"
                        horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle
                    }
                }
                SceneObject {
                    objectName: "Label"
                    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 0.5)
                    anchoredPosition: Qt.point(36, 0); sizeDelta: Qt.point(-36 - 32, 0)
                    TextElement { id: dateText; fontSize: 15; fontWeight: 500; color: "#0c2645"; wordWrap: false; overflow: TextElement.Ellipsis }
                    LocalizedTextLabel { id: dateLabel; localizedKey: "Flights.Filter.DatePlaceholder"; textObject: dateText }
                }
            }
            SceneObject {
                objectName: "Clear"
                anchorMin: Qt.point(1, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(1, 0.5)
                sizeDelta: Qt.point(36, 44)
                active: false
                Button { id: clearDate }
                Picture { color: "#00000000" }
                TextElement {
                    text: "\ue5cd"; fontFamily: "Material Icons"; fontSize: 20; color: "#4d5d70"
                    horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle
                }
            }
        }
    }

    SceneObject {
        objectName: "Tabs"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, -64); sizeDelta: Qt.point(0, 48)
        Picture { color: "#ffffff" }
        SceneObject {
            objectName: "Row"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
            SceneObject {
                objectName: "Departures"
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0.3333, 1); sizeDelta: Qt.point(0, 0)
                Button { id: departuresTab }
                Picture { color: "#00000000" }
                TextElement { id: departuresText; fontSize: 13; fontWeight: 700; color: "#0c2645"; horizontalAlignment: TextElement.Center }
                LocalizedTextLabel { id: departuresLabel; localizedKey: "Flights.Departures"; textObject: departuresText }
            }
            SceneObject {
                objectName: "Arrivals"
                anchorMin: Qt.point(0.3333, 0); anchorMax: Qt.point(0.6667, 1); sizeDelta: Qt.point(0, 0)
                Button { id: arrivalsTab }
                Picture { color: "#00000000" }
                TextElement { id: arrivalsText; fontSize: 13; fontWeight: 700; color: "#0c2645"; horizontalAlignment: TextElement.Center }
                LocalizedTextLabel { id: arrivalsLabel; localizedKey: "Flights.Arrivals"; textObject: arrivalsText }
            }
            SceneObject {
                objectName: "MyFlights"
                anchorMin: Qt.point(0.6667, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                Button { id: myFlightsTab }
                Picture { color: "#00000000" }
                TextElement { id: myFlightsText; fontSize: 13; fontWeight: 700; color: "#0c2645"; horizontalAlignment: TextElement.Center }
                LocalizedTextLabel { id: myFlightsLabel; localizedKey: "Flights.Favorites"; textObject: myFlightsText }
            }
        }
        SceneObject {
            id: highlight
            objectName: "Highlight"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0.3333, 0); pivot: Qt.point(0, 0)
            sizeDelta: Qt.point(0, 3)
            Picture { color: "#0074f2" }
        }
        SceneObject {
            objectName: "Rule"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0)
            sizeDelta: Qt.point(0, 1)
            Picture { color: "#d5dde8" }
        }
    }

    SceneObject {
        id: pages
        objectName: "Pages"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, -112); sizeDelta: Qt.point(0, -112)
    }
}
