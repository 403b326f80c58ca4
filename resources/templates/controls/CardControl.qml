import Varnholm.Platform
import Varnholm.Controls

// A white card with 12-unit corners on the light grey page; a selectable card shows a grey
// outline that turns blue when it is selected. The toggle lies under the content, so the
// content's own buttons keep their taps.
SceneObject {
    id: root
    objectName: "CardControl"
    anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
    sizeDelta: Qt.point(0, 80)

    CardControl {
        content: content; thisResizer: resizer; contentResizer: contentResizer; contentRect: content
        contentLayout: contentLayout; layoutElement: element; selectionToggle: toggle; selectionBorder: border
    }
    LayoutElement { id: element; minHeight: 44 }
    ResizeTo { id: resizer; object: content }

    SceneObject {
        objectName: "Shadow"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); anchoredPosition: Qt.point(0, -2); sizeDelta: Qt.point(0, 0)
        Picture {
            source: "ui/card-shadow"; drawMode: Picture.Sliced; raycastTarget: false
            borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12
        }
    }
    SceneObject {
        objectName: "Selection"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        Picture {
            id: surface; source: "controls/card-fill"; drawMode: Picture.Sliced
            borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12
        }
        Toggle {
            id: toggle; targetGraphic: surface; graphic: selectedMark
            pressedColor: "#eef2f7"; disabledColor: "#ffffff"
        }
        SceneObject {
            objectName: "SelectionBorder"
            active: false
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
            Picture {
                id: border; source: "ui/card-selected"; color: "#c9d3df"; drawMode: Picture.Sliced; raycastTarget: false
                borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12
            }
            SceneObject {
                objectName: "Selected"
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
                Picture {
                    id: selectedMark; source: "ui/card-selected"; color: "#0074f2"; drawMode: Picture.Sliced
                    raycastTarget: false
                    borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12
                }
            }
        }
    }
    SceneObject {
        id: content
        objectName: "Content"
        anchorMin: Qt.point(0.5, 0.5); anchorMax: Qt.point(0.5, 0.5); sizeDelta: Qt.point(343, 80)
        VerticalLayoutGroup {
            id: contentLayout
            paddingLeft: 16; paddingRight: 16; paddingTop: 16; paddingBottom: 16; spacing: 8
            childControlWidth: true; childControlHeight: false; childForceExpandWidth: true; childForceExpandHeight: false
        }
        ResizeToChildren { id: contentResizer; expandHeight: true; expandWidth: true }
    }
}
