import QtQuick
import Varnholm.Platform
import Varnholm.Shell
import Varnholm.Parking
import "."

// One passenger: the name and e-mail fields with the save button while edited, else the saved name.
SceneObject {
    id: root
    objectName: "PassengerInputControl"
    sizeDelta: Qt.point(335, 220)
    VerticalLayoutGroup { spacing: 0; paddingLeft: 16; paddingRight: 16; paddingTop: 12; paddingBottom: 12; childControlWidth: true; childControlHeight: true; childForceExpandWidth: true; childForceExpandHeight: false }
    ContentSizeFitter { verticalFit: ContentSizeFitter.PreferredSize }
    PassengerInputControl {
        borderHighlight: highlight; deleteButton: deleteTap; deleteButtonEditPosition: editPlace; deleteButtonViewPosition: viewPlace
        editModeContainer: edit; firstNameInput: firstInput.input; lastNameInput: lastInput.input; emailInput: emailInput.input
        emailInputMargin: emailInput; emailExplanationObject: explanation; emailExplanationMargin: explanationMargin
        addButtonHost: saveHost; addEmailButton: addEmailTap; passengerNumberLabel: number
        viewModeContainer: view; nameLabel: name; emailLabel: emailShown; editButton: editTap
    }
    SceneObject {
        objectName: "Card"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        LayoutElement { ignoreLayout: true }
        Picture { source: "controls/rounded-fill"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "white"; raycastTarget: false }
        SceneObject {
            objectName: "Highlight"
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
            CanvasGroup { id: highlight }
            Picture { source: "controls/rounded-border"; drawMode: Picture.Sliced; borderLeft: 12; borderRight: 12; borderTop: 12; borderBottom: 12; color: "#0074F2"; raycastTarget: false }
        }
        SceneObject { id: editPlace; anchorMin: Qt.point(1, 1); anchorMax: Qt.point(1, 1); anchoredPosition: Qt.point(-26, -22) }
        SceneObject { id: viewPlace; anchorMin: Qt.point(1, 0.5); anchorMax: Qt.point(1, 0.5); anchoredPosition: Qt.point(-74, 0) }
        SceneObject {
            objectName: "DeleteButton"
            anchorMin: Qt.point(1, 1); anchorMax: Qt.point(1, 1); anchoredPosition: Qt.point(-26, -22); sizeDelta: Qt.point(44, 44)
            Picture { id: deleteFace; color: "#00FFFFFF"; raycastTarget: true }
            Button { id: deleteTap; targetGraphic: deleteFace; pressedColor: "#22B3261E" }
            TextElement { text: "\ue872"; fontFamily: "Material Icons"; fontSize: 22; color: "#5B6B7F"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false }
        }
    }
    SceneObject {
        id: edit
        objectName: "Edit"
        VerticalLayoutGroup { spacing: 8; childControlWidth: true; childControlHeight: true; childForceExpandWidth: true; childForceExpandHeight: false }
        ContentSizeFitter { verticalFit: ContentSizeFitter.PreferredSize }
        SceneObject {
            LayoutElement { preferredHeight: 20 }
            TextElement { id: number; fontSize: 13; fontWeight: 600; color: "#5B6B7F"; verticalAlignment: TextElement.Middle; raycastTarget: false }
        }
        ParkingCardInput { id: firstInput; objectName: "FirstName"; captionKey: "Parking.PremiumLane.FirstName"; placeholderKey: "Parking.PremiumLane.NameHint" }
        ParkingCardInput { id: lastInput; objectName: "LastName"; captionKey: "Parking.PremiumLane.LastName"; placeholderKey: "Parking.PremiumLane.NameHint" }
        ParkingCardInput { id: emailInput; objectName: "Email"; captionKey: "Parking.PremiumLane.Email"; placeholderKey: "Parking.PremiumLane.EmailHint"; contentType: InputField.EmailAddress }
        SceneObject { id: explanationMargin; objectName: "ExplanationMargin"; LayoutElement { preferredHeight: 2 } }
        SceneObject {
            id: explanation
            objectName: "EmailExplanation"
            LayoutElement { preferredHeight: 34 }
            TextElement { id: explanationText; fontSize: 12; lineSpacing: 16; color: "#5B6B7F"; wordWrap: true; verticalAlignment: TextElement.Middle; raycastTarget: false }
            LocalizedTextLabel { localizedKey: "Parking.PremiumLane.EmailExplanation"; textObject: explanationText }
        }
        SceneObject {
            objectName: "AddEmail"
            LayoutElement { preferredHeight: 36 }
            Picture { id: addEmailFace; color: "#00FFFFFF"; raycastTarget: true }
            Button { id: addEmailTap; targetGraphic: addEmailFace; pressedColor: "#110074F2" }
            TextElement { id: addEmailText; fontSize: 14; fontWeight: 600; color: "#0074F2"; verticalAlignment: TextElement.Middle; raycastTarget: false }
            LocalizedTextLabel { localizedKey: "Parking.PremiumLane.AddEmail"; textObject: addEmailText }
        }
        SceneObject {
            objectName: "Save"
            LayoutElement { preferredHeight: 44 }
            ContentHostControl { id: saveHost; shouldChildConsumeHost: true }
        }
    }
    SceneObject {
        id: view
        objectName: "View"
        LayoutElement { preferredHeight: 52 }
        SceneObject {
            anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(-96, 0); pivot: Qt.point(0, 0.5)
            TextElement { id: name; fontSize: 16; fontWeight: 600; color: "#0C2645"; verticalAlignment: TextElement.Middle; overflow: TextElement.Ellipsis; raycastTarget: false }
        }
        SceneObject {
            anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0.5); sizeDelta: Qt.point(-96, 0); pivot: Qt.point(0, 0.5)
            TextElement { id: emailShown; fontSize: 13; color: "#5B6B7F"; verticalAlignment: TextElement.Middle; overflow: TextElement.Ellipsis; raycastTarget: false }
        }
        SceneObject {
            objectName: "EditButton"
            anchorMin: Qt.point(1, 0.5); anchorMax: Qt.point(1, 0.5); pivot: Qt.point(1, 0.5); sizeDelta: Qt.point(44, 44)
            Picture { id: editFace; color: "#00FFFFFF"; raycastTarget: true }
            Button { id: editTap; targetGraphic: editFace; pressedColor: "#110074F2" }
            TextElement { text: "\ue3c9"; fontFamily: "Material Icons"; fontSize: 22; color: "#0074F2"; horizontalAlignment: TextElement.Center; verticalAlignment: TextElement.Middle; raycastTarget: false }
        }
    }
}
