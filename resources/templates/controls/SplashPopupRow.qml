import Varnholm.Platform

// A row of buttons in a splash popup, centred.
SceneObject {
    objectName: "SplashPopupRow"
    sizeDelta: Qt.point(0, 44)
    LayoutElement { preferredHeight: 44; minHeight: 44 }
    HorizontalLayoutGroup { spacing: 24; childAlignment: LayoutGroup.MiddleCenter; childControlWidth: true; childControlHeight: false; childForceExpandWidth: true; childForceExpandHeight: false }
}
