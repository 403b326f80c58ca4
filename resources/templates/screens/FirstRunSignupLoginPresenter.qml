import QtQuick
import Varnholm.Platform
import Varnholm.Shell
import "../shell"

// The first-run screen: a welcome over the airport's colours, the web site and a way on.
SceneObject {
    objectName: "FirstRunSignupLoginPresenter"
    anchorMin: Qt.point(0, 0)
    anchorMax: Qt.point(1, 1)
    sizeDelta: Qt.point(0, 0)

    CanvasGroup {}
    FirstRunSignupLoginPresenter { signUpButton: website.button; skipButton: skip.button }
    Picture { color: "#0C2645"; raycastTarget: true }

    SceneObject {
        objectName: "Illustration"
        anchorMin: Qt.point(0.5, 1)
        anchorMax: Qt.point(0.5, 1)
        pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, -40)
        sizeDelta: Qt.point(300, 220)
        Picture { source: "shell/first-run"; preserveAspect: true }
    }
    SceneObject {
        objectName: "Headline"
        anchorMin: Qt.point(0, 0.5)
        anchorMax: Qt.point(1, 0.5)
        anchoredPosition: Qt.point(0, 24)
        sizeDelta: Qt.point(-48, 72)
        TextElement { id: headline; fontSize: 26; fontWeight: 700; color: "white"; wordWrap: true; verticalAlignment: TextElement.Bottom }
        LocalizedTextLabel { textObject: headline; localizedKey: "SignUp.Welcome.Title" }
    }
    SceneObject {
        objectName: "Lead"
        anchorMin: Qt.point(0, 0.5)
        anchorMax: Qt.point(1, 0.5)
        anchoredPosition: Qt.point(0, -60)
        sizeDelta: Qt.point(-48, 72)
        TextElement { id: lead; fontSize: 16; lineSpacing: 20; color: "#C9D6E6"; wordWrap: true; verticalAlignment: TextElement.Top }
        LocalizedTextLabel { textObject: lead; localizedKey: "SignUp.Welcome.Text" }
    }
    PillButton {
        id: website
        objectName: "OpenWebsite"
        key: "SignUp.OpenWebsite"
        anchorMin: Qt.point(0, 0)
        anchorMax: Qt.point(1, 0)
        pivot: Qt.point(0.5, 0)
        anchoredPosition: Qt.point(0, 96)
        filled: true
        textColor: "#12305A"
        faceColor: "white"
    }
    PillButton {
        id: skip
        objectName: "Continue"
        key: "SignUp.Continue"
        anchorMin: Qt.point(0, 0)
        anchorMax: Qt.point(1, 0)
        pivot: Qt.point(0.5, 0)
        anchoredPosition: Qt.point(0, 32)
        filled: false
        textColor: "white"
        outlineColor: "#00FFFFFF"
    }
}
