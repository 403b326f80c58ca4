import Varnholm.Platform
import Varnholm.Controls

// A column or a row of child controls that takes the size of its children along the stack.
SceneObject {
    id: root
    objectName: "StackLayoutControl"
    anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
    sizeDelta: Qt.point(0, 0)

    StackLayoutControl { controlRect: root; fitter: fitter; column: column; row: row }
    VerticalLayoutGroup { id: column; childControlHeight: false; childForceExpandHeight: false }
    HorizontalLayoutGroup { id: row; enabled: false; childControlWidth: false; childForceExpandWidth: false }
    ResizeToChildren { id: fitter }
}
