import QtQuick
import Varnholm.Platform
import Varnholm.Travel

// One terminal of the security forecast screen: the waiting time now, and today's forecast as a
// curve that scrolls sideways.
SceneObject {
    id: page
    objectName: "SecurityForecastTabPage"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 0.5); sizeDelta: Qt.point(375, 0)
    SecurityForecastTabPage { timeUpdater: updater }
    SecurityForecastTimeUpdater {
        id: updater
        localTimeText: localTime; waitingTimeText: waitingTime
        rect: page; graph: forecast; termsOfUseButton: termsButton
    }

    SceneObject {
        objectName: "Now"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, -16); sizeDelta: Qt.point(-32, 88)
        Picture {
            source: "travel/rounded"; drawMode: Picture.Sliced; color: "#ffffff"
            borderLeft: 8; borderRight: 8; borderTop: 8; borderBottom: 8
        }
        SceneObject {
            objectName: "Icon"
            anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(0, 0.5); pivot: Qt.point(0, 0.5)
            anchoredPosition: Qt.point(16, 0); sizeDelta: Qt.point(44, 44)
            Picture {
                source: "travel/rounded"; drawMode: Picture.Sliced; color: "#e6f1fe"
                borderLeft: 8; borderRight: 8; borderTop: 8; borderBottom: 8
            }
            TextElement {
                text: "\ue32a"; fontFamily: "Material Icons"; fontSize: 26; color: "#0074f2"
                horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle
            }
        }
        SceneObject {
            objectName: "NowLabel"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 1)
            anchoredPosition: Qt.point(76, -18); sizeDelta: Qt.point(-76 - 100, 18)
            TextElement { id: nowLabel; fontSize: 12; fontWeight: 600; color: "#4d5d70"; fontStyles: TextElement.UpperCase }
            LocalizedTextLabel { localizedKey: "Travel.SecurityForecast.WaitingNow"; textObject: nowLabel }
        }
        SceneObject {
            objectName: "WaitingTime"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0, 0)
            anchoredPosition: Qt.point(76, 18); sizeDelta: Qt.point(-76 - 100, 30)
            TextElement { id: waitingTime; fontSize: 18; fontWeight: 700; color: "#0c2645"; overflow: TextElement.Ellipsis }
        }
        SceneObject {
            objectName: "LocalTimeLabel"
            anchorMin: Qt.point(1, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(1, 1)
            anchoredPosition: Qt.point(-16, -18); sizeDelta: Qt.point(90, 18)
            TextElement { id: localTimeLabel; fontSize: 12; color: "#4d5d70"; horizontalAlignment: TextElement.Right }
            LocalizedTextLabel { localizedKey: "Travel.TimeView.LocalTime"; textObject: localTimeLabel }
        }
        SceneObject {
            objectName: "LocalTime"
            anchorMin: Qt.point(1, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(1, 0)
            anchoredPosition: Qt.point(-16, 18); sizeDelta: Qt.point(90, 30)
            TextElement { id: localTime; fontSize: 22; fontWeight: 700; color: "#0074f2"; horizontalAlignment: TextElement.Right }
        }
    }

    SceneObject {
        objectName: "Forecast"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, -120); sizeDelta: Qt.point(-32, 300)
        Picture {
            source: "travel/rounded"; drawMode: Picture.Sliced; color: "#ffffff"
            borderLeft: 8; borderRight: 8; borderTop: 8; borderBottom: 8
        }
        SceneObject {
            objectName: "Title"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0, 1)
            anchoredPosition: Qt.point(16, -16); sizeDelta: Qt.point(-32 - 100, 22)
            TextElement { id: forecastTitle; fontSize: 16; fontWeight: 700; color: "#0c2645" }
            LocalizedTextLabel { localizedKey: "Travel.SecurityForecast.Forecast"; textObject: forecastTitle }
        }
        SceneObject {
            objectName: "Date"
            anchorMin: Qt.point(1, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(1, 1)
            anchoredPosition: Qt.point(-16, -18); sizeDelta: Qt.point(100, 20)
            TextElement { id: dateText; fontSize: 13; color: "#4d5d70"; horizontalAlignment: TextElement.Right }
        }
        SceneObject {
            id: graphArea
            objectName: "Graph"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0)
            anchoredPosition: Qt.point(0, 24); sizeDelta: Qt.point(0, 226)
            CatmullRomGraph {
                id: curve
                indicatorTemplate: "controls/GraphIndicator"; pointTemplate: "controls/GraphPoint"
                lineRenderer: line; shading: shading; pointRoot: points; axis: axis
                content: content; scrollArea: track; graphRect: graphRect; graphRoot: graphRect
                pointLabelColor: "#0c2645"; pointColor: "#0074f2"; pointOutlineColor: "#ffffff"
            }
            ForecastGraphPage { id: forecast; catmullRomGraph: curve; progressView: loading; securityDateText: dateText; notAvailableText: notAvailable }
            SceneObject {
                objectName: "Viewport"
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                RectMask {}
                Picture { color: "#00ffffff"; raycastTarget: true }
                ScrollRect { content: content; horizontal: true; vertical: false }
                SceneObject {
                    id: content
                    objectName: "Content"
                    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0, 0); pivot: Qt.point(0, 0)
                    sizeDelta: Qt.point(375, 69)
                    SceneObject {
                        id: graphRect
                        objectName: "GraphRect"
                        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0, 0); pivot: Qt.point(0, 0)
                        anchoredPosition: Qt.point(32, 30); sizeDelta: Qt.point(0, 0)
                        SceneObject {
                            id: track
                            objectName: "Track"
                            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0, 0); pivot: Qt.point(0, 0.5)
                            sizeDelta: Qt.point(0, 1)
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
                            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0, 0); pivot: Qt.point(0, 0)
                            sizeDelta: Qt.point(0, 0)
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
                TextElement { id: notAvailableText; fontSize: 14; color: "#4d5d70"; wordWrap: true; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle }
                LocalizedTextLabel { localizedKey: "Travel.SecurityForecast.NotAvailable"; textObject: notAvailableText }
            }
            SceneObject {
                objectName: "Progress"
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                LoadingView {
                    id: loading
                    spinner: spinner; loadingPart: loadingPart; errorPart: errorPart; retryButton: retryButton
                }
                SceneObject {
                    id: loadingPart
                    objectName: "Loading"
                    anchorMin: Qt.point(0.5, 0.5); anchorMax: Qt.point(0.5, 0.5); sizeDelta: Qt.point(44, 44)
                    SceneObject {
                        id: spinner
                        objectName: "Spinner"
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
                        objectName: "Text"
                        anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(0.5, 0)
                        anchoredPosition: Qt.point(0, 8); sizeDelta: Qt.point(0, 44)
                        TextElement { id: errorText; fontSize: 14; color: "#0c2645"; wordWrap: true; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Bottom }
                        LocalizedTextLabel { localizedKey: "Travel.SecurityForecast.Error"; textObject: errorText }
                    }
                    SceneObject {
                        objectName: "Retry"
                        anchorMin: Qt.point(0.5, 0.5); anchorMax: Qt.point(0.5, 0.5); pivot: Qt.point(0.5, 1)
                        anchoredPosition: Qt.point(0, -4); sizeDelta: Qt.point(160, 44)
                        Button { id: retryButton; targetGraphic: retryBackground }
                        Picture {
                            id: retryBackground; source: "travel/pill"; drawMode: Picture.Sliced; color: "#0074f2"
                            borderLeft: 22; borderRight: 22; borderTop: 22; borderBottom: 22
                        }
                        TextElement { id: retryText; fontSize: 14; fontWeight: 600; color: "#ffffff"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle }
                        LocalizedTextLabel { localizedKey: "Travel.SecurityForecast.Retry"; textObject: retryText }
                    }
                }
            }
        }
    }

    SceneObject {
        objectName: "TermsOfUse"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, -428); sizeDelta: Qt.point(-32, 44)
        Button { id: termsButton }
        Picture { color: "#00000000" }
        TextElement { id: termsText; fontSize: 13; fontWeight: 600; color: "#0074f2"; fontStyles: TextElement.Underline; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle }
        LocalizedTextLabel { localizedKey: "Travel.SecurityForecast.TermsOfUse"; textObject: termsText }
    }
}
