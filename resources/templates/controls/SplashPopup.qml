import Varnholm.Platform
import Varnholm.Travel

// A coloured panel near the bottom of the dimmed screen with its texts and buttons in a column.
SceneObject {
    objectName: "SplashPopup"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
    SplashPopup { panel: panelPicture; column: column; rowTemplate: "controls/SplashPopupRow" }
    // The dimmed screen behind takes every tap while the popup is open.
    Picture { source: "controls/pixel"; color: "#800c2645" }
    SceneObject {
        objectName: "Panel"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0)
        anchoredPosition: Qt.point(0, 16); sizeDelta: Qt.point(-32, 340)
        Picture {
            id: panelPicture; source: "controls/rounded-fill"; drawMode: Picture.Sliced; color: "#0074f2"
            borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12
        }
        SceneObject {
            id: column
            objectName: "Column"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0); sizeDelta: Qt.point(0, 0)
            VerticalLayoutGroup { spacing: 25; paddingLeft: 24; paddingRight: 24; paddingTop: 32; paddingBottom: 16; childAlignment: LayoutGroup.UpperCenter; childControlWidth: true; childControlHeight: true; childForceExpandWidth: true; childForceExpandHeight: false }
            ContentSizeFitter { verticalFit: ContentSizeFitter.PreferredSize }
        }
    }
}
