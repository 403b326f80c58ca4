import Varnholm.Platform
import Varnholm.Controls

// A web notice: a picture of the web page and a white card with the notice's text and button.
// The screen that uses it adds its own control and names the picture.
SceneObject {
    property string picture
    property alias content: noticeContent

    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)

    CanvasGroup {}
    Picture { source: "controls/pixel"; color: "#f2f4f7" }

    SceneObject {
        objectName: "Illustration"
        anchorMin: Qt.point(0.5, 1); anchorMax: Qt.point(0.5, 1); pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, -40); sizeDelta: Qt.point(160, 120)
        Picture { source: picture; raycastTarget: false }
    }

    SceneObject {
        id: contentRoot
        objectName: "Content"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, -184); sizeDelta: Qt.point(-32, 0)
        // Rounded like every other card of the app.
        Picture {
            source: "controls/card-fill"; drawMode: Picture.Sliced
            borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12
        }
        StackLayoutControl { id: noticeContent; controlRect: contentRoot; fitter: fitter; column: column; row: row }
        VerticalLayoutGroup { id: column; childControlHeight: false; childForceExpandHeight: false }
        HorizontalLayoutGroup { id: row; enabled: false; childControlWidth: false; childForceExpandWidth: false }
        ResizeToChildren { id: fitter }
    }
}
