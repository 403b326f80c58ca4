import Varnholm.Platform
import Varnholm.Controls
import Varnholm.Account

// Sign-up page 1: the name and phone fields, the privacy note above the footer's Next button.
SceneObject {
    objectName: "SignUpNamePage"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)

    SignUpNamePage { form: form; privacyPolicyRoot: privacy; footer: footer; canvasGroup: group }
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
        objectName: "PrivacyPolicy"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0)
        anchoredPosition: Qt.point(0, 84); sizeDelta: Qt.point(-32, 48)
        SceneObject {
            id: privacyRoot
            objectName: "Row"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
            sizeDelta: Qt.point(0, 0)
            StackLayoutControl { id: privacy; controlRect: privacyRoot; fitter: privacyFitter; column: privacyColumn; row: privacyRow }
            VerticalLayoutGroup { id: privacyColumn; childControlHeight: false; childForceExpandHeight: false }
            HorizontalLayoutGroup { id: privacyRow; enabled: false; childControlWidth: false; childForceExpandWidth: false }
            ResizeToChildren { id: privacyFitter }
        }
    }
    SceneObject {
        objectName: "Footer"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0)
        anchoredPosition: Qt.point(0, 20); sizeDelta: Qt.point(-32, 52)
        ContentHostControl { id: footer }
    }
}
