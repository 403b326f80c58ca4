import Varnholm.Platform
import Varnholm.Travel

// A bottom sheet over the dimmed screen: the header with the title, the picker, Cancel and Done.
SceneObject {
    objectName: "OkCancelPopup"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
    OkCancelPopup {
        panel: panel; header: headerPicture; title: titleText; content: host
        cancelButton: cancel; cancelText: cancelText; doneButton: done; doneText: doneText
    }
    // The dimmed screen behind takes every tap while the sheet is open.
    Picture { source: "controls/pixel"; color: "#800c2645" }
    SceneObject {
        id: panel
        objectName: "Panel"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0); sizeDelta: Qt.point(0, 260)
        Picture { color: "#ffffff" }
        SceneObject {
            objectName: "Header"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); sizeDelta: Qt.point(0, 48)
            Picture { id: headerPicture; color: "#eef2f7" }
            SceneObject {
                objectName: "Cancel"
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 0.5); sizeDelta: Qt.point(96, 0)
                Button { id: cancel }
                Picture { color: "#00000000" }
                TextElement { id: cancelText; fontSize: 15; fontWeight: 600; color: "#0074f2"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false }
            }
            SceneObject {
                objectName: "Title"
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-192, 0)
                TextElement { id: titleText; fontSize: 15; fontWeight: 700; color: "#0c2645"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false }
            }
            SceneObject {
                objectName: "Done"
                anchorMin: Qt.point(1, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(1, 0.5); sizeDelta: Qt.point(96, 0)
                Button { id: done }
                Picture { color: "#00000000" }
                TextElement { id: doneText; fontSize: 15; fontWeight: 700; color: "#0074f2"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false }
            }
        }
        SceneObject {
            objectName: "Content"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, -48); pivot: Qt.point(0.5, 0)
            ContentHostControl { id: host }
        }
    }
}
