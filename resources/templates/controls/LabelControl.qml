import Varnholm.Platform
import Varnholm.Controls

// A text label in the app's typeface; its size follows the text as its fit modes say.
SceneObject {
    id: root
    objectName: "LabelControl"
    sizeDelta: Qt.point(343, 20)

    LabelControl { controlRect: root; text: label; sizeFitter: fitter; colorHelper: colorHelper }
    TextElement {
        id: label
        fontFamily: "Inter"; fontSize: 12
        color: "#0c2645"
        wordWrap: true
        raycastTarget: false
    }
    ContentSizeFitter { id: fitter; verticalFit: ContentSizeFitter.PreferredSize }
    ColorDefinitionHelper { id: colorHelper }
}
