import QtQuick
import Varnholm.Platform
import Varnholm.Travel

// The followed flights side by side, a card per page, with a dot per card underneath.
SceneObject {
    objectName: "MyFlightsScroller"
    anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1); sizeDelta: Qt.point(0, 560)
    MyFlightsScroller {
        canvasGroup: group; scrollParent: viewport; content: strip; cellRoot: strip; scrollRect: scroll
        layout: stripLayout; layoutElement: heightElement; addMyFlight: addTile; listIndicatorRoot: dots
        indicatorTemplate: "controls/CarouselDot"; currentCellColor: "#0074f2"; inactiveCellColor: "#d5dde8"
    }
    CanvasGroup { id: group }
    LayoutElement { id: heightElement; minHeight: 190 }
    SceneObject {
        id: viewport
        objectName: "Viewport"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, -24); pivot: Qt.point(0.5, 1)
        RectMask {}
        Picture { color: "#00ffffff"; raycastTarget: true }
        ScrollRect { id: scroll; content: strip; horizontal: true; vertical: false; inertia: false }
        SceneObject {
            id: strip
            objectName: "Strip"
            anchorMin: Qt.point(0, 1); anchorMax: Qt.point(0, 1); pivot: Qt.point(0, 1); sizeDelta: Qt.point(375, 190)
            HorizontalLayoutGroup { id: stripLayout; spacing: 8; paddingLeft: 16; paddingRight: 16; childControlWidth: false; childControlHeight: false; childForceExpandWidth: false; childForceExpandHeight: false; childAlignment: LayoutGroup.UpperLeft }
            SceneObject {
                id: addTile
                objectName: "AddMyFlight"
                sizeDelta: Qt.point(343, 190)
                LayoutElement { ignoreLayout: true }
                active: false
            }
        }
    }
    SceneObject {
        id: dots
        objectName: "Dots"
        anchorMin: Qt.point(0.5, 0); anchorMax: Qt.point(0.5, 0); pivot: Qt.point(0.5, 0); sizeDelta: Qt.point(200, 8)
        anchoredPosition: Qt.point(0, 8)
        HorizontalLayoutGroup { spacing: 8; childControlWidth: false; childControlHeight: false; childForceExpandWidth: false; childForceExpandHeight: false; childAlignment: LayoutGroup.MiddleCenter }
    }
}
