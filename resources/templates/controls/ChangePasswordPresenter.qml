import Varnholm.Platform
import Varnholm.Controls
import Varnholm.Account

// The change-password form: the two password fields above the confirm button.
SceneObject {
    objectName: "ChangePasswordPresenter"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)

    ChangePasswordPresenter { form: form; footer: footer }
    CanvasGroup {}
    Picture { source: "controls/pixel"; color: "#f2f4f7" }

    SceneObject {
        objectName: "Viewport"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, 0); sizeDelta: Qt.point(0, -84)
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
        objectName: "Footer"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0)
        anchoredPosition: Qt.point(0, 20); sizeDelta: Qt.point(-32, 52)
        ContentHostControl { id: footer }
    }
}
