import Varnholm.Platform
import Varnholm.Controls
import Varnholm.Payment
import "."

// A form page that offers to add a payment card: the question, then Add a card (which opens the
// secure card form over the page) and Not now (which moves on).
SceneObject {
    objectName: "AddCardFormPage"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
    LayoutElement { flexibleHeight: 1 }

    AddCardFormPageView { addCardYesButton: yes.button; addCardNoButton: no.button; loadingIndicator: loading }

    SceneObject {
        objectName: "Question"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
        sizeDelta: Qt.point(0, -168)
        VerticalLayoutGroup {
            spacing: 8; childControlWidth: true; childControlHeight: true
            childForceExpandWidth: true; childForceExpandHeight: false
        }
        FormPageHeading { textKey: "AddCardForm.Title" }
        SceneObject {
            LayoutElement { minHeight: 72; preferredHeight: 72 }
            TextElement {
                id: question
                fontFamily: "Inter"; fontSize: 16; color: "#3b4a5e"; wordWrap: true
                verticalAlignment: TextElement.Top; raycastTarget: false
            }
            LocalizedTextLabel { localizedKey: "AddCardForm.Question"; textObject: question }
        }
    }
    SceneObject {
        id: loading
        objectName: "Loading"
        active: false
        anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(1, 0.5); sizeDelta: Qt.point(0, 44)
        TextElement {
            id: loadingText
            fontFamily: "Inter"; fontSize: 16; color: "#0c2645"; wordWrap: true
            horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false
        }
        LocalizedTextLabel { localizedKey: "AddCard.Loading"; textObject: loadingText }
    }
    FormNextButton { id: yes; anchoredPosition: Qt.point(0, 84); textKey: "AddCardForm.Yes" }
    FormNextButton { id: no; textKey: "AddCardForm.No" }
}
