import Varnholm.Platform
import Varnholm.Controls
import Varnholm.Account

// The log-in-or-sign-up chooser: the explanation, the two buttons and a picture of the account.
SceneObject {
    objectName: "SignupLoginPresenter"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)

    SignupLoginPresenter { explanationLabelStackLayout: explanation; buttonStackLayout: buttons }
    CanvasGroup {}
    Picture { source: "controls/pixel"; color: "#f2f4f7" }

    SceneObject {
        objectName: "Illustration"
        anchorMin: Qt.point(0.5, 0); anchorMax: Qt.point(0.5, 0); pivot: Qt.point(0.5, 0)
        anchoredPosition: Qt.point(0, 32); sizeDelta: Qt.point(240, 180)
        Picture { source: "account/welcome"; raycastTarget: false }
    }
    SceneObject {
        id: explanationRoot
        objectName: "Explanation"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        sizeDelta: Qt.point(0, 0)
        StackLayoutControl { id: explanation; controlRect: explanationRoot; fitter: explanationFitter; column: explanationColumn; row: explanationRow }
        VerticalLayoutGroup { id: explanationColumn; childControlHeight: false; childForceExpandHeight: false }
        HorizontalLayoutGroup { id: explanationRow; enabled: false; childControlWidth: false; childForceExpandWidth: false }
        ResizeToChildren { id: explanationFitter }
    }
    SceneObject {
        id: buttonsRoot
        objectName: "Buttons"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        sizeDelta: Qt.point(0, 0)
        StackLayoutControl { id: buttons; controlRect: buttonsRoot; fitter: buttonsFitter; column: buttonsColumn; row: buttonsRow }
        VerticalLayoutGroup { id: buttonsColumn; childControlHeight: false; childForceExpandHeight: false }
        HorizontalLayoutGroup { id: buttonsRow; enabled: false; childControlWidth: false; childForceExpandWidth: false }
        ResizeToChildren { id: buttonsFitter }
    }
}
