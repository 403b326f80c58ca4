import Varnholm.Platform
import Varnholm.Controls
import Varnholm.Account

// The sign-up screen: the current page fills it.
SceneObject {
    objectName: "SignUpPresenter"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)

    SignUpPresenter {}
    CanvasGroup {}
    Picture { source: "controls/pixel"; color: "#f2f4f7" }
}
