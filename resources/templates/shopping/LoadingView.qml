import QtQuick
import Varnholm.Platform
import Varnholm.Shell
import Varnholm.Shopping
import "."

// The inline loading view of the shopping screens: a spinner with its text, or an error with retry.
SceneObject {
    objectName: "ShoppingProgressView"
    anchorMin: Qt.point(0, 0)
    anchorMax: Qt.point(1, 1)
    sizeDelta: Qt.point(0, 0)
    ShoppingProgressView { spinner: spinnerObject; progressText: progressLabel; errorText: errorLabel; retryText: retry.label; retryButton: retry.button; errorPart: errorObject }
    SceneObject {
        id: spinnerObject
        objectName: "Spinner"
        anchorMin: Qt.point(0.5, 0.5)
        anchorMax: Qt.point(0.5, 0.5)
        anchoredPosition: Qt.point(0, 24)
        sizeDelta: Qt.point(48, 48)
        Picture { source: "controls/spinner"; color: "#0074F2" }
    }
    SceneObject {
        objectName: "ProgressText"
        anchorMin: Qt.point(0, 0.5)
        anchorMax: Qt.point(1, 0.5)
        anchoredPosition: Qt.point(0, -28)
        sizeDelta: Qt.point(-32, 40)
        TextElement { id: progressTextElement; fontSize: 15; color: "#0C2645"; wordWrap: true; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Top }
        LocalizedTextLabel { id: progressLabel; textObject: progressTextElement }
    }
    SceneObject {
        id: errorObject
        objectName: "ErrorPart"
        anchorMin: Qt.point(0, 0)
        anchorMax: Qt.point(1, 1)
        sizeDelta: Qt.point(0, 0)
        active: false
        SceneObject {
            objectName: "ErrorText"
            anchorMin: Qt.point(0, 0.5)
            anchorMax: Qt.point(1, 0.5)
            anchoredPosition: Qt.point(0, 32)
            sizeDelta: Qt.point(-32, 64)
            TextElement { id: errorTextElement; fontSize: 15; lineSpacing: 20; color: "#0C2645"; wordWrap: true; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Bottom }
            LocalizedTextLabel { id: errorLabel; textObject: errorTextElement }
        }
        RetryButton { id: retry; anchoredPosition: Qt.point(0, -28) }
    }
}
