import Varnholm.Platform
import Varnholm.Controls

// A 3-unit bar along the bottom of the tab row, outside the row's layout.
SceneObject {
    id: root
    objectName: "SelectedTabHighLight"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0, 0); pivot: Qt.point(0, 0)
    sizeDelta: Qt.point(120, 3)

    SelectedTabHighLight { bar: bar }
    LayoutElement { ignoreLayout: true }
    Picture { id: bar; source: "controls/pixel"; color: "#ffffff"; raycastTarget: false }
}
