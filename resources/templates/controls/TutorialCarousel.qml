import QtQuick
import Varnholm.Platform
import Varnholm.Shell
import "../shell"

// The first-run tutorial: three pages to swipe or step through with Next, which reads "Let's go"
// on the last page and everywhere once the tutorial was completed; a dot for each page shows where
// the traveller is.
SceneObject {
    objectName: "TutorialCarousel"
    anchorMin: Qt.point(0, 0)
    anchorMax: Qt.point(1, 1)
    sizeDelta: Qt.point(0, 0)

    CanvasGroup {}
    TutorialCarouselController {
        pager: pager
        dotGroup: dots
        button: next.button
        buttonText: next.label
        nextLocalizationKey: "Tutorial.Next"
        goLocalizationKey: "Tutorial.Go"
        tutorialCompletedKey: "TutorialCompleted"
    }
    Picture { color: "#0C2645"; raycastTarget: true }

    SceneObject {
        objectName: "Pages"
        anchorMin: Qt.point(0, 0)
        anchorMax: Qt.point(1, 1)
        sizeDelta: Qt.point(0, -128)
        anchoredPosition: Qt.point(0, 64)
        RectMask {}
        ScrollRect { content: pages; horizontal: true; vertical: false }
        SnappingPager { id: pager }
        SceneObject {
            id: pages
            objectName: "Content"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 0.5)
            sizeDelta: Qt.point(375, 0)
            TutorialPage { objectName: "Flights"; picture: "shell/tutorial/flights"; titleKey: "Tutorial.Flights.Title"; textKey: "Tutorial.Flights.Text" }
            TutorialPage { objectName: "Security"; picture: "shell/tutorial/security"; titleKey: "Tutorial.Security.Title"; textKey: "Tutorial.Security.Text" }
            TutorialPage { objectName: "Shopping"; picture: "shell/tutorial/shopping"; titleKey: "Tutorial.Shopping.Title"; textKey: "Tutorial.Shopping.Text" }
        }
    }
    SceneObject {
        objectName: "Dots"
        anchorMin: Qt.point(0.5, 0)
        anchorMax: Qt.point(0.5, 0)
        pivot: Qt.point(0.5, 0.5)
        anchoredPosition: Qt.point(0, 108)
        sizeDelta: Qt.point(48, 8)
        ToggleGroup { id: dots; allowSwitchOff: true }
        HorizontalLayoutGroup { spacing: 12; childControlWidth: true; childControlHeight: true; childForceExpandWidth: false; childForceExpandHeight: false }
        TutorialDot { group: dots }
        TutorialDot { group: dots }
        TutorialDot { group: dots }
    }
    PillButton {
        id: next
        objectName: "Next"
        anchorMin: Qt.point(0, 0)
        anchorMax: Qt.point(1, 0)
        pivot: Qt.point(0.5, 0)
        anchoredPosition: Qt.point(0, 40)
        filled: true
    }
}
