import Varnholm.Platform
import Varnholm.Controls
import Varnholm.Account

// The account menu: a picture of the traveller's account above the rows.
SceneObject {
    objectName: "MyAccountPresenter"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)

    MyAccountPresenter { stackLayoutControl: rows }
    CanvasGroup {}
    Picture { source: "controls/pixel"; color: "#f2f4f7" }

    SceneObject {
        objectName: "Viewport"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        RectMask {}
        Picture { color: "#00FFFFFF"; raycastTarget: true }
        ScrollRect { content: rowsRoot; horizontal: false; vertical: true }
        SceneObject {
            id: rowsRoot
            objectName: "Rows"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
            sizeDelta: Qt.point(0, 0)
            StackLayoutControl { id: rows; controlRect: rowsRoot; fitter: fitter; column: column; row: row }
            VerticalLayoutGroup { id: column; childControlHeight: false; childForceExpandHeight: false }
            HorizontalLayoutGroup { id: row; enabled: false; childControlWidth: false; childForceExpandWidth: false }
            ResizeToChildren { id: fitter }
        }
    }
}
