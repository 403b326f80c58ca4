import Varnholm.Platform
import Varnholm.Controls

// Tabs on a navy row of 48 units with a white bar under the selected one; the pages fill the
// rest and are swiped sideways. A soft shadow falls from the row over the pages.
SceneObject {
    id: root
    objectName: "TabPage"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)

    TabPage { controlRect: root; tabRow: row; contentMask: mask; contentRoot: pages; shadow: shadow; pager: pager }

    SceneObject {
        id: mask
        objectName: "Pages"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 0)
        sizeDelta: Qt.point(0, -48)
        RectMask {}
        Picture { source: "controls/pixel"; color: "#f2f4f7" }
        ScrollRect { id: scroll; content: pages; horizontal: true; vertical: false }
        SnappingPager { id: pager }
        SceneObject {
            id: pages
            objectName: "Content"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 0.5)
            sizeDelta: Qt.point(375, 0)
        }
    }
    SceneObject {
        id: row
        objectName: "TabRow"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        sizeDelta: Qt.point(0, 48)
        HorizontalLayoutGroup { childControlWidth: true; childControlHeight: true; childForceExpandWidth: true; childForceExpandHeight: true }
    }
    SceneObject {
        id: shadow
        objectName: "Shadow"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, -48); sizeDelta: Qt.point(0, 6)
        Picture { source: "travel/shadow-down"; raycastTarget: false }
    }
}
