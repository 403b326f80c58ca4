import QtQuick
import Varnholm.Platform
import Varnholm.Travel

// The security forecast screen: T1 and T2 tabs over the terminals' pages.
SceneObject {
    objectName: "SecurityForecastPresenter"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
    SecurityForecastPresenter {
        firstTab: firstTab; secondTab: secondTab; firstLabel: firstText; secondLabel: secondText
        tabHighlight: highlight; pages: pages
    }
    CanvasGroup {}
    Picture { color: "#f2f5f9" }

    SceneObject {
        id: pages
        objectName: "Pages"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, -48); pivot: Qt.point(0.5, 0)
        RectMask {}
    }

    SceneObject {
        objectName: "Tabs"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        sizeDelta: Qt.point(0, 48)
        Picture { color: "#0c2645" }
        SceneObject {
            objectName: "T1"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0.5, 1); sizeDelta: Qt.point(0, 0)
            Button { id: firstTab }
            Picture { color: "#00000000" }
            TextElement { id: firstText; fontSize: 14; fontWeight: 700; color: "#0c2645"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle }
        }
        SceneObject {
            objectName: "T2"
            anchorMin: Qt.point(0.5, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
            Button { id: secondTab }
            Picture { color: "#00000000" }
            TextElement { id: secondText; fontSize: 14; fontWeight: 700; color: "#0c2645"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle }
        }
        SceneObject {
            id: highlight
            objectName: "Highlight"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0.5, 0); pivot: Qt.point(0, 0)
            sizeDelta: Qt.point(0, 3)
            Picture { color: "#ffffff" }
        }
    }
}
