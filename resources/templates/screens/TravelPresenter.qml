import QtQuick
import Varnholm.Platform
import Varnholm.Travel

// The home screen: the airport's clock and security waiting times, the notice tile and the two
// service tiles that lead into shopping.
SceneObject {
    objectName: "TravelPresenter"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
    TravelPresenter {}
    CanvasGroup {}
    Picture { color: "#f2f5f9" }

    // The hero and the cards scroll together, one under the other; the news box takes room only while it shows.
    SceneObject {
        objectName: "Scroller"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        RectMask {}
        ScrollRect { content: column; horizontal: false; vertical: true }
        Picture { color: "#00ffffff"; raycastTarget: true }
        SceneObject {
            id: column
            objectName: "Column"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); sizeDelta: Qt.point(0, 0)
            VerticalLayoutGroup { spacing: 16; paddingTop: 126; paddingLeft: 16; paddingRight: 16; paddingBottom: 16; childControlWidth: true; childControlHeight: true; childForceExpandWidth: true; childForceExpandHeight: false }
            ContentSizeFitter { verticalFit: ContentSizeFitter.PreferredSize }
            // The hero scrolls with the cards, which overlap its lower edge.
            SceneObject {
                objectName: "Hero"
                anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
                sizeDelta: Qt.point(0, 180)
                LayoutElement { ignoreLayout: true }
                Picture { source: "travel/home-hero"; drawMode: Picture.Simple; raycastTarget: false }
                SceneObject {
                    objectName: "Greeting"
                    anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
                    anchoredPosition: Qt.point(0, -20); sizeDelta: Qt.point(-32, 24)
                    TextElement { id: greetingText; fontSize: 15; fontWeight: 500; color: "#cfe0f5" }
                    LocalizedTextLabel { localizedKey: "Travel.Home.Greeting"; textObject: greetingText }
                }
                SceneObject {
                    objectName: "LocalTime"
                    anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
                    anchoredPosition: Qt.point(0, -46); sizeDelta: Qt.point(-32, 44)
                    TextElement { id: localTime; fontSize: 38; fontWeight: 700; color: "#ffffff" }
                }
                SceneObject {
                    objectName: "LocalTimeLabel"
                    anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
                    anchoredPosition: Qt.point(0, -92); sizeDelta: Qt.point(-32, 18)
                    TextElement { id: localTimeLabel; fontSize: 12; color: "#cfe0f5" }
                    LocalizedTextLabel { localizedKey: "Travel.TimeView.LocalTime"; textObject: localTimeLabel }
                }
            }
            SceneObject {
                objectName: "Security"
                anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
                sizeDelta: Qt.point(-32, 76)
                LayoutElement { preferredHeight: 76 }
                TimeViewTravelPresenter { localTimeText: localTime; waitingTimeText: waitingTime; headerButton: securityButton }
                Button { id: securityButton }
                Picture {
                    source: "travel/rounded"; drawMode: Picture.Sliced; color: "#ffffff"
                    borderLeft: 8; borderRight: 8; borderTop: 8; borderBottom: 8
                }
                SceneObject {
                    objectName: "Icon"
                    anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(0, 0.5); pivot: Qt.point(0, 0.5)
                    anchoredPosition: Qt.point(16, 0); sizeDelta: Qt.point(40, 40)
                    Picture {
                        source: "travel/rounded"; drawMode: Picture.Sliced; color: "#e6f1fe"
                        borderLeft: 8; borderRight: 8; borderTop: 8; borderBottom: 8
                    }
                    TextElement {
                        text: "\ue32a"; fontFamily: "Material Icons"; fontSize: 24; color: "#0074f2"
                        horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle
                    }
                }
                SceneObject {
                    objectName: "Header"
                    anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 1)
                    anchoredPosition: Qt.point(68, -14); sizeDelta: Qt.point(-68 - 44, 20)
                    TextElement { id: securityHeader; fontSize: 12; fontWeight: 600; color: "#4d5d70"; fontStyles: TextElement.UpperCase }
                    LocalizedTextLabel { localizedKey: "Travel.TimeView.Security.Header"; textObject: securityHeader }
                }
                SceneObject {
                    objectName: "WaitingTime"
                    anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 0.5)
                    anchoredPosition: Qt.point(68, -48); sizeDelta: Qt.point(-68 - 44, 26)
                    TextElement { id: waitingTime; fontSize: 17; fontWeight: 700; color: "#0c2645"; overflow: TextElement.Ellipsis }
                }
                SceneObject {
                    objectName: "Chevron"
                    anchorMin: Qt.point(1, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(1, 0.5)
                    anchoredPosition: Qt.point(-12, 0); sizeDelta: Qt.point(28, 28)
                    TextElement {
                        text: "\ue5cc"; fontFamily: "Material Icons"; fontSize: 28; color: "#0074f2"
                        horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle
                    }
                }
            }

            SceneObject {
                id: newsBox
                objectName: "NewsBox"
                anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
                sizeDelta: Qt.point(-32, 112)
                LayoutElement { id: newsBoxLayout; preferredHeight: 112 }
                TrafficNewsBoxPresenter { content: newsHost; layoutElement: newsBoxLayout; displayTrafficNews: true }
                ContentHostControl { id: newsHost }
            }
            SceneObject {
                objectName: "Services"
                anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
                sizeDelta: Qt.point(-32, 164)
                LayoutElement { preferredHeight: 164 }
                SceneObject {
                    objectName: "ServicesTitle"
                    anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
                    sizeDelta: Qt.point(0, 24)
                    TextElement { id: servicesTitle; fontSize: 17; fontWeight: 700; color: "#0c2645" }
                    LocalizedTextLabel { localizedKey: "Travel.Services.Title"; textObject: servicesTitle }
                }
                SceneObject {
                    objectName: "Tiles"
                    anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
                    anchoredPosition: Qt.point(0, -32); sizeDelta: Qt.point(0, 132)
                    HorizontalLayoutGroup { spacing: 8; childControlWidth: true; childControlHeight: true; childForceExpandWidth: true; childForceExpandHeight: true }
                    ServiceButtonsHost { configurations: ["PreOrder", "Lounges"] }
                }
            }

            SceneObject {
                objectName: "Notice"
                anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
                sizeDelta: Qt.point(-32, 300)
                LayoutElement { preferredHeight: 300 }
                ServicesPromotionListPresenter { content: noticeHost }
                ContentHostControl { id: noticeHost }
            }
        }
    }
}
