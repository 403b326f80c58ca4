import Varnholm.Platform
import Varnholm.Controls
import Varnholm.Parking

// Parking booking is down for maintenance: a picture, what is going on and the number to call.
SceneObject {
    objectName: "ParkingMaintenancePresenter"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)

    ParkingMaintenancePresenter { content: content }
    CanvasGroup {}
    Picture { source: "controls/pixel"; color: "#f2f4f7" }

    SceneObject {
        objectName: "Illustration"
        anchorMin: Qt.point(0.5, 1); anchorMax: Qt.point(0.5, 1); pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, -37); sizeDelta: Qt.point(211, 164)
        Picture { source: "parking/parking-maintenance"; preserveAspect: true; raycastTarget: false }
    }
    SceneObject {
        id: contentRoot
        objectName: "Content"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, -233); sizeDelta: Qt.point(0, 0)
        StackLayoutControl { id: content; controlRect: contentRoot; fitter: fitter; column: column; row: row }
        VerticalLayoutGroup { id: column; childControlHeight: false; childForceExpandHeight: false }
        HorizontalLayoutGroup { id: row; enabled: false; childControlWidth: false; childForceExpandWidth: false }
        ResizeToChildren { id: fitter }
    }
}
