import Varnholm.Platform

// One page dot under the followed-flights carousel.
SceneObject {
    objectName: "CarouselDot"
    sizeDelta: Qt.point(8, 8)
    LayoutElement { preferredWidth: 8; preferredHeight: 8 }
    Picture { source: "controls/circle"; color: "#d5dde8"; raycastTarget: false }
}
