import QtQuick
import Varnholm.Platform
import Varnholm.Travel

// A followed flight's card: route, time and remark on top; terminal, desks and boarding or belt when
// expanded, and for a departure the security forecast around its boarding time.
SceneObject {
    id: card
    objectName: "FlightDetailsCardView"
    anchorMin: Qt.point(0, 1); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 1); sizeDelta: Qt.point(343, 190)
    FlightDetailsCardView {
        airportText: route; cardRect: card; cardBackgroundRect: background; flightCodesText: codes
        arrivalIcon: arrivalIcon; departureIcon: departureIcon; gateContainer: gate; gateText: gateValue
        scheduledTimeLabel: scheduledLabel; scheduledTimeText: scheduledValue
        remarkLabel: remarkText; remarkLabelColor: remarkPicture; remarkBackgroundColor: remark
        additionalInfoCanvasGroup: infoGroup
        firstTextboxLabel: firstLabel; firstTextboxText: firstValue
        secondTextboxLabel: secondLabel; secondTextboxText: secondValue
        thirdTextboxRoot: third; thirdTextboxLabel: thirdLabel; thirdTextboxText: thirdValue; beltStatusText: beltStatus
        graph: forecast; graphContent: graphGroup; estimatedTimeLabel: estimatedLabel
        clickCardButton: cardButton; expandCardArrow: arrow; footerButton: footerButton; seeMoreLessLabel: seeMore
        termsOfUseButton: termsButton; termsOfUseGroup: termsGroup; termsOfUseLabel: termsText
    }

    SceneObject {
        id: background
        objectName: "Background"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); sizeDelta: Qt.point(0, 150)
        Button { id: cardButton }
        Picture {
            source: "travel/rounded"; drawMode: Picture.Sliced; color: "#ffffff"
            borderLeft: 8; borderRight: 8; borderTop: 8; borderBottom: 8
        }
    }
    SceneObject {
        objectName: "Route"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 1)
        anchoredPosition: Qt.point(16, -14); sizeDelta: Qt.point(-32 - 40, 26)
        TextElement { id: route; fontSize: 20; fontWeight: 700; color: "#0c2645"; overflow: TextElement.Ellipsis; raycastTarget: false }
    }
    SceneObject {
        id: departureIcon
        objectName: "DepartureIcon"
        anchorMin: Qt.point(1, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(1, 1)
        anchoredPosition: Qt.point(-16, -14); sizeDelta: Qt.point(28, 28)
        TextElement { text: "\ue539"; fontFamily: "Material Icons"; fontSize: 24; color: "#0074f2"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false }
    }
    SceneObject {
        id: arrivalIcon
        objectName: "ArrivalIcon"
        anchorMin: Qt.point(1, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(1, 1)
        anchoredPosition: Qt.point(-16, -14); sizeDelta: Qt.point(28, 28)
        localRotation: 90
        TextElement { text: "\ue539"; fontFamily: "Material Icons"; fontSize: 24; color: "#0074f2"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false }
    }
    SceneObject {
        objectName: "Codes"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 0.5)
        anchoredPosition: Qt.point(16, -52); sizeDelta: Qt.point(120, 18)
        TextElement { id: codes; fontSize: 13; fontWeight: 600; color: "#4d5d70"; raycastTarget: false }
    }
    SceneObject {
        objectName: "ScheduledLabel"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 1)
        anchoredPosition: Qt.point(16, -70); sizeDelta: Qt.point(200, 16)
        TextElement { id: scheduledLabel; fontSize: 11; color: "#4d5d70"; fontStyles: TextElement.UpperCase; raycastTarget: false }
    }
    SceneObject {
        objectName: "Scheduled"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 1)
        anchoredPosition: Qt.point(16, -86); sizeDelta: Qt.point(220, 24)
        TextElement { id: scheduledValue; fontSize: 17; fontWeight: 700; color: "#0c2645"; raycastTarget: false }
    }
    SceneObject {
        id: gate
        objectName: "Gate"
        anchorMin: Qt.point(1, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(1, 1)
        anchoredPosition: Qt.point(-16, -70); sizeDelta: Qt.point(80, 40)
        SceneObject {
            objectName: "Label"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); sizeDelta: Qt.point(0, 16)
            TextElement { id: gateLabel; fontSize: 11; color: "#4d5d70"; fontStyles: TextElement.UpperCase; horizontalAlignment: TextElement.Right; raycastTarget: false }
            LocalizedTextLabel { localizedKey: "FlightDetailsCard.Label.Gate"; textObject: gateLabel }
        }
        SceneObject {
            objectName: "Value"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0); sizeDelta: Qt.point(0, 24)
            TextElement { id: gateValue; fontSize: 20; fontWeight: 700; color: "#0c2645"; horizontalAlignment: TextElement.Right; raycastTarget: false }
        }
    }
    SceneObject {
        id: remark
        objectName: "Remark"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 1)
        anchoredPosition: Qt.point(16, -118); sizeDelta: Qt.point(160, 24)
        Picture {
            id: remarkPicture; source: "travel/rounded"; drawMode: Picture.Sliced; color: "#2e9e5b"; raycastTarget: false
            borderLeft: 8; borderRight: 8; borderTop: 8; borderBottom: 8
        }
        TextElement { id: remarkText; fontSize: 12; fontWeight: 700; color: "#ffffff"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; fontStyles: TextElement.UpperCase; raycastTarget: false }
    }

    SceneObject {
        objectName: "AdditionalInfo"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, -150); sizeDelta: Qt.point(-32, 90)
        active: false
        CanvasGroup { id: infoGroup }
        SceneObject {
            objectName: "Rule"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); sizeDelta: Qt.point(0, 1)
            Picture { color: "#d5dde8"; raycastTarget: false }
        }
        SceneObject {
            objectName: "First"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0.27, 1); sizeDelta: Qt.point(0, -16); pivot: Qt.point(0.5, 1)
            SceneObject {
                anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); sizeDelta: Qt.point(0, 16)
                TextElement { id: firstLabel; fontSize: 11; color: "#4d5d70"; fontStyles: TextElement.UpperCase; wordWrap: false; overflow: TextElement.Ellipsis; raycastTarget: false }
            }
            SceneObject {
                anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); anchoredPosition: Qt.point(0, -18); sizeDelta: Qt.point(0, 26)
                TextElement { id: firstValue; fontSize: 18; fontWeight: 700; color: "#0c2645"; raycastTarget: false }
            }
        }
        SceneObject {
            objectName: "Second"
            anchorMin: Qt.point(0.27, 0); anchorMax: Qt.point(0.6, 1); sizeDelta: Qt.point(0, -16); pivot: Qt.point(0.5, 1)
            SceneObject {
                anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); sizeDelta: Qt.point(0, 16)
                TextElement { id: secondLabel; fontSize: 11; color: "#4d5d70"; fontStyles: TextElement.UpperCase; wordWrap: false; overflow: TextElement.Ellipsis; raycastTarget: false }
            }
            SceneObject {
                anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); anchoredPosition: Qt.point(0, -18); sizeDelta: Qt.point(0, 26)
                TextElement { id: secondValue; fontSize: 18; fontWeight: 700; color: "#0c2645"; raycastTarget: false }
            }
        }
        SceneObject {
            id: third
            objectName: "Third"
            anchorMin: Qt.point(0.6, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, -16); pivot: Qt.point(0.5, 1)
            SceneObject {
                anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); sizeDelta: Qt.point(0, 16)
                TextElement { id: thirdLabel; fontSize: 11; color: "#4d5d70"; fontStyles: TextElement.UpperCase; wordWrap: false; overflow: TextElement.Ellipsis; raycastTarget: false }
            }
            SceneObject {
                anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); anchoredPosition: Qt.point(0, -18); sizeDelta: Qt.point(0, 26)
                TextElement { id: thirdValue; fontSize: 18; fontWeight: 700; color: "#0c2645"; raycastTarget: false }
            }
            SceneObject {
                anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); anchoredPosition: Qt.point(0, -46); sizeDelta: Qt.point(0, 28)
                TextElement { id: beltStatus; fontSize: 11; color: "#2e7d4f"; wordWrap: true; raycastTarget: false }
            }
        }
    }

    SceneObject {
        objectName: "GraphContent"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, -240); sizeDelta: Qt.point(-16, 208)
        active: false
        CanvasGroup { id: graphGroup }
        SceneObject {
            objectName: "EstimatedLabel"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 1)
            anchoredPosition: Qt.point(8, 0); sizeDelta: Qt.point(-16, 18)
            TextElement { id: estimatedLabel; fontSize: 12; fontWeight: 600; color: "#0c2645"; raycastTarget: false }
        }
        SceneObject {
            id: areaRoot
            objectName: "Area"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 1)
            anchoredPosition: Qt.point(8, -20); sizeDelta: Qt.point(-16, 18)
            TextElement { id: areaText; fontSize: 12; fontWeight: 700; color: "#0074f2"; raycastTarget: false }
            SceneObject {
                anchorMin: Qt.point(1, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(1, 0.5); sizeDelta: Qt.point(120, 0)
                TextElement { id: areaDate; fontSize: 12; color: "#4d5d70"; horizontalAlignment: TextElement.Right; raycastTarget: false }
            }
        }
        SceneObject {
            objectName: "Graph"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0); sizeDelta: Qt.point(0, 166)
            CatmullRomGraph {
                id: curve
                indicatorTemplate: "controls/GraphIndicator"; pointTemplate: "controls/GraphPoint"
                lineRenderer: line; shading: shading; pointRoot: points; axis: axis
                content: content; scrollArea: track; graphRect: graphRect; graphRoot: graphRect
                pointLabelColor: "#0c2645"; pointColor: "#0074f2"; pointOutlineColor: "#ffffff"; indicatorPosY: 130
                graphHeight: 50; heightOffset: 30
            }
            ForecastGraphCard {
                id: forecast; catmullRomGraph: curve; progressView: loading; securityDateText: areaDate
                securityAreaText: areaText; securityAreaDateTimeRoot: areaRoot; notAvailableText: notAvailable
            }
            SceneObject {
                objectName: "Viewport"
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                RectMask {}
                Picture { color: "#00ffffff"; raycastTarget: true }
                ScrollRect { content: content; horizontal: true; vertical: false }
                SceneObject {
                    id: content
                    objectName: "Content"
                    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0, 0); pivot: Qt.point(0, 0); sizeDelta: Qt.point(343, 50)
                    SceneObject {
                        id: graphRect
                        objectName: "GraphRect"
                        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0, 0); pivot: Qt.point(0, 0)
                        anchoredPosition: Qt.point(32, 28); sizeDelta: Qt.point(0, 0)
                        SceneObject {
                            id: track
                            objectName: "Track"
                            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0, 0); pivot: Qt.point(0, 0.5); sizeDelta: Qt.point(0, 1)
                            Picture { color: "#d5dde8"; raycastTarget: false }
                        }
                        SceneObject {
                            objectName: "Shading"
                            FilledShape { id: fill; color: "#cfe3fb"; bottomColor: "#ffffff"; raycastTarget: false }
                            GraphAreaShading { id: shading; fill: fill; baseLine: 0; startColor: "#cfe3fb"; endColor: "#ffffff" }
                        }
                        SceneObject {
                            objectName: "Line"
                            Polyline { id: line; color: "#0074f2"; thickness: 3; raycastTarget: false }
                        }
                        SceneObject {
                            id: points
                            objectName: "Points"
                            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0, 0); pivot: Qt.point(0, 0); sizeDelta: Qt.point(0, 0)
                        }
                        SceneObject {
                            objectName: "Axis"
                            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0, 0); pivot: Qt.point(0, 0.5)
                            anchoredPosition: Qt.point(0, -8); sizeDelta: Qt.point(0, 8)
                            GraphAxis { id: axis; tickTemplate: "controls/GraphAxisTick"; endcap: "travel/axis-endcap"; axisImage: "travel/axis-tick"; step: 87 }
                        }
                    }
                }
            }
            SceneObject {
                id: notAvailable
                objectName: "NotAvailable"
                active: false
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-32, 0)
                TextElement { id: notAvailableText; fontSize: 13; color: "#4d5d70"; wordWrap: true; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle }
                LocalizedTextLabel { localizedKey: "Travel.SecurityForecast.NotAvailable"; textObject: notAvailableText }
            }
            SceneObject {
                objectName: "Progress"
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                LoadingView { id: loading; spinner: spinner; loadingPart: loadingPart; errorPart: errorPart; retryButton: retryButton }
                SceneObject {
                    id: loadingPart
                    objectName: "Loading"
                    anchorMin: Qt.point(0.5, 0.5); anchorMax: Qt.point(0.5, 0.5); sizeDelta: Qt.point(36, 36)
                    SceneObject {
                        id: spinner
                        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                        Picture { source: "controls/spinner"; color: "#0074f2"; raycastTarget: false }
                    }
                }
                SceneObject {
                    id: errorPart
                    objectName: "Error"
                    active: false
                    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-32, 0)
                    SceneObject {
                        anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(0.5, 0); anchoredPosition: Qt.point(0, 8); sizeDelta: Qt.point(0, 40)
                        TextElement { id: errorText; fontSize: 13; color: "#0c2645"; wordWrap: true; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Bottom }
                        LocalizedTextLabel { localizedKey: "Travel.SecurityForecast.Error"; textObject: errorText }
                    }
                    SceneObject {
                        anchorMin: Qt.point(0.5, 0.5); anchorMax: Qt.point(0.5, 0.5); pivot: Qt.point(0.5, 1); anchoredPosition: Qt.point(0, -4); sizeDelta: Qt.point(140, 44)
                        Button { id: retryButton; targetGraphic: retryBackground }
                        Picture { id: retryBackground; source: "travel/pill"; drawMode: Picture.Sliced; color: "#0074f2"; borderLeft: 22; borderRight: 22; borderTop: 22; borderBottom: 22 }
                        TextElement { id: retryText; fontSize: 14; fontWeight: 600; color: "#ffffff"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle }
                        LocalizedTextLabel { localizedKey: "Travel.SecurityForecast.Retry"; textObject: retryText }
                    }
                }
            }
        }
    }

    SceneObject {
        objectName: "TermsOfUse"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0)
        anchoredPosition: Qt.point(0, 44); sizeDelta: Qt.point(-32, 32)
        active: false
        CanvasGroup { id: termsGroup }
        Button { id: termsButton }
        Picture { color: "#00000000" }
        TextElement { id: termsText; fontSize: 12; fontWeight: 600; color: "#0074f2"; fontStyles: TextElement.Underline; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle }
    }

    SceneObject {
        objectName: "Footer"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0); sizeDelta: Qt.point(0, 40)
        Button { id: footerButton }
        Picture {
            source: "travel/rounded"; drawMode: Picture.Sliced; color: "#e6f1fe"
            borderLeft: 8; borderRight: 8; borderTop: 8; borderBottom: 8
        }
        SceneObject {
            objectName: "SeeMore"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-64, 0)
            TextElement { id: seeMore; fontSize: 13; fontWeight: 600; color: "#0074f2"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false }
        }
        SceneObject {
            id: arrow
            objectName: "Arrow"
            anchorMin: Qt.point(1, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(0.5, 0.5)
            anchoredPosition: Qt.point(-28, 0); sizeDelta: Qt.point(24, 24)
            TextElement { text: "\ue5cf"; fontFamily: "Material Icons"; fontSize: 24; color: "#0074f2"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false }
        }
    }
}
