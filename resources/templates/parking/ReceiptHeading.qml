import QtQuick
import Varnholm.Platform
import Varnholm.Shell

// The heading of a receipt card.
SceneObject {
    property alias key: label.localizedKey
    property alias label: label
    sizeDelta: Qt.point(0, 32)
    LayoutElement { preferredHeight: 32 }
    TextElement { id: headingText; fontSize: 18; fontWeight: 600; color: "#0C2645"; verticalAlignment: TextElement.Middle; overflow: TextElement.Ellipsis; raycastTarget: false }
    LocalizedTextLabel { id: label; textObject: headingText }
}
