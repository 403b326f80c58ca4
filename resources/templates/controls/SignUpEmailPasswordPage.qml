import Varnholm.Platform
import Varnholm.Controls
import Varnholm.Account

// Sign-up page 2: e-mail, password and the terms of use above the footer's Next button; the
// overlay covers the page while the registration is answered.
SceneObject {
    objectName: "SignUpEmailPasswordPage"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)

    SignUpEmailPasswordPage {
        form: form; termsAndConditionsRoot: terms; footer: footer; progressControlHost: progress; canvasGroup: group
    }
    CanvasGroup { id: group }

    SceneObject {
        objectName: "Viewport"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, 0); sizeDelta: Qt.point(0, -140)
        RectMask {}
        Picture { color: "#00FFFFFF"; raycastTarget: true }
        ScrollRect { content: formRoot; horizontal: false; vertical: true }
        SceneObject {
            id: formRoot
            objectName: "Form"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
            sizeDelta: Qt.point(0, 0)
            StackLayoutControl { id: form; controlRect: formRoot; fitter: fitter; column: column; row: row }
            VerticalLayoutGroup { id: column; childControlHeight: false; childForceExpandHeight: false }
            HorizontalLayoutGroup { id: row; enabled: false; childControlWidth: false; childForceExpandWidth: false }
            ResizeToChildren { id: fitter }
        }
    }
    SceneObject {
        objectName: "TermsOfUse"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0)
        anchoredPosition: Qt.point(0, 84); sizeDelta: Qt.point(-32, 48)
        SceneObject {
            id: termsRoot
            objectName: "Row"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
            sizeDelta: Qt.point(0, 0)
            StackLayoutControl { id: terms; controlRect: termsRoot; fitter: termsFitter; column: termsColumn; row: termsRow }
            VerticalLayoutGroup { id: termsColumn; childControlHeight: false; childForceExpandHeight: false }
            HorizontalLayoutGroup { id: termsRow; enabled: false; childControlWidth: false; childForceExpandWidth: false }
            ResizeToChildren { id: termsFitter }
        }
    }
    SceneObject {
        objectName: "Footer"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0)
        anchoredPosition: Qt.point(0, 20); sizeDelta: Qt.point(-32, 52)
        ContentHostControl { id: footer }
    }
    SceneObject {
        objectName: "Progress"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        ContentHostControl { id: progress }
    }
}
