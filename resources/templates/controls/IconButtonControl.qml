import Varnholm.Platform
import Varnholm.Shell
import Varnholm.Controls

// An icon and a text in a row on a 44-unit touch area; a disabled button fades to 40 %.
SceneObject {
    id: root
    objectName: "IconButtonControl"
    sizeDelta: Qt.point(160, 44)

    IconButtonControl { controlRect: root; row: row; button: button; icon: icon; text: label; localizedText: localized }
    LayoutElement { minWidth: 44; minHeight: 44 }
    HorizontalLayoutGroup {
        id: row; childAlignment: LayoutGroup.MiddleCenter
        childControlWidth: true; childControlHeight: false; childForceExpandWidth: false; childForceExpandHeight: false
    }
    ContentSizeFitter { horizontalFit: ContentSizeFitter.PreferredSize }
    Picture { id: surface; source: "controls/pixel"; color: "transparent" }
    Button { id: button; targetGraphic: icon; pressedColor: "#b3ffffff"; disabledColor: "#66ffffff" }

    SceneObject {
        objectName: "Icon"
        sizeDelta: Qt.point(21, 21)
        LayoutElement { preferredWidth: 21; preferredHeight: 21 }
        Picture { id: icon; preserveAspect: true; raycastTarget: false }
    }
    SceneObject {
        objectName: "Text"
        sizeDelta: Qt.point(100, 44)
        TextElement {
            id: label; fontFamily: "Inter"; fontWeight: 500; fontSize: 16; color: "#0074f2"
            verticalAlignment: TextElement.Middle; raycastTarget: false
        }
        LocalizedTextLabel { id: localized; textObject: label }
    }
}
