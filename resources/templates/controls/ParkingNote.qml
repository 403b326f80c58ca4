import QtQuick
import Varnholm.Platform
import Varnholm.Shell

// A short note under or between fields, right-aligned.
SceneObject {
    property alias key: label.localizedKey
    LayoutElement { preferredHeight: 20 }
    TextElement { id: noteText; fontSize: 14; color: "#5B6B7F"; horizontalAlignment: TextElement.Right; verticalAlignment: TextElement.Middle; raycastTarget: false }
    LocalizedTextLabel { id: label; textObject: noteText }
}
