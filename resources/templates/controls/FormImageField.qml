import Varnholm.Platform
import Varnholm.Controls

// A form's picture field: a round badge with the traveller's initials, covered by the picture
// once there is one, and the caption beside it.
SceneObject {
    objectName: "FormImageField"
    property alias controller: controller
    property alias fieldId: controller.id
    property alias isRequired: controller.isRequired
    property alias caption: caption
    sizeDelta: Qt.point(343, 88)
    LayoutElement { minHeight: 88; preferredHeight: 88 }

    FormImageInputController { id: controller; picture: picture; placeholderText: initials; label: caption }

    SceneObject {
        objectName: "Badge"
        anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(0, 0.5); pivot: Qt.point(0, 0.5)
        sizeDelta: Qt.point(80, 80)
        Picture { source: "controls/circle"; color: "#0c2645"; raycastTarget: false }
        SceneObject {
            objectName: "Initials"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
            TextElement {
                id: initials
                fontFamily: "Inter"; fontWeight: 600; fontSize: 28; color: "#ffffff"
                horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false
            }
        }
        SceneObject {
            objectName: "Picture"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
            active: false
            Picture { id: picture; preserveAspect: true; raycastTarget: false }
        }
    }
    SceneObject {
        objectName: "Caption"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 0.5)
        anchoredPosition: Qt.point(48, 0); sizeDelta: Qt.point(-96, 0)
        TextElement {
            id: caption
            fontFamily: "Inter"; fontWeight: 500; fontSize: 15; color: "#3b4a5e"; wordWrap: true
            verticalAlignment: TextElement.Middle; raycastTarget: false
        }
    }
}
