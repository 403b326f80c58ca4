import Varnholm.Platform
import Varnholm.Controls
import Varnholm.Account
import "../controls"

// The page-by-page profile form: the picture and names, then the e-mail address and phone
// number, then the current password that confirms the change. The step bar sits above the pages.
SceneObject {
    objectName: "EditProfileFormPresenter"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)

    EditProfileFormPresenter {
        pageContainer: pages
        canvasGroup: group
        successTitleKey: "EditProfileForm.SuccessPresenter.Title"
        successDescriptionKey: "EditProfileForm.SuccessPresenter.Description"
        failTitleKey: "EditProfileForm.FailPresenter.Title"
        failDescriptionKey: "EditProfileForm.FailPresenter.Description"
        progressDescriptionKey: "EditProfileForm.ProgressPresenter.Description"
    }
    CanvasGroup { id: group }
    Picture { source: "controls/pixel"; color: "#f2f4f7"; raycastTarget: true }

    SceneObject {
        id: pages
        objectName: "Pages"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        VerticalLayoutGroup {
            paddingLeft: 16; paddingRight: 16; paddingTop: 72; paddingBottom: 0; spacing: 8
            childControlWidth: true; childControlHeight: true
            childForceExpandWidth: true; childForceExpandHeight: false
        }

        SceneObject {
            objectName: "NamePage"
            LayoutElement { flexibleHeight: 1 }
            EditProfileFormPageView { nextButton: nameNext.button }
            SceneObject {
                objectName: "Fields"
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
                sizeDelta: Qt.point(0, -92)
                VerticalLayoutGroup {
                    spacing: 8; childControlWidth: true; childControlHeight: true
                    childForceExpandWidth: true; childForceExpandHeight: false
                }
                FormPageHeading { textKey: "EditProfileForm.Page.Name" }
                FormImageField {
                    id: pictureField
                    fieldId: "profileImage"
                    LocalizedTextLabel { localizedKey: "EditProfileForm.Label.ProfileImage"; textObject: pictureField.caption }
                }
                FormTextField {
                    id: firstName
                    fieldId: "firstName"; isRequired: true
                    input.contentType: InputField.Name
                    LocalizedTextLabel { localizedKey: "EditProfileForm.Label.FirstName"; textObject: firstName.caption }
                }
                FormTextField {
                    id: lastName
                    fieldId: "lastName"; isRequired: true
                    input.contentType: InputField.Name
                    LocalizedTextLabel { localizedKey: "EditProfileForm.Label.LastName"; textObject: lastName.caption }
                }
            }
            FormNextButton { id: nameNext; textKey: "EditProfileForm.Next.Button" }
        }

        SceneObject {
            objectName: "ContactPage"
            LayoutElement { flexibleHeight: 1 }
            EditProfileFormPageView { nextButton: contactNext.button }
            SceneObject {
                objectName: "Fields"
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
                sizeDelta: Qt.point(0, -92)
                VerticalLayoutGroup {
                    spacing: 8; childControlWidth: true; childControlHeight: true
                    childForceExpandWidth: true; childForceExpandHeight: false
                }
                FormPageHeading { textKey: "EditProfileForm.Page.Contact" }
                FormTextField {
                    id: email
                    fieldId: "email"; isRequired: true
                    input.contentType: InputField.EmailAddress
                    LocalizedTextLabel { localizedKey: "EditProfileForm.Label.Email"; textObject: email.caption }
                }
                FormTextField {
                    id: phoneField
                    fieldId: "phoneNumber"; inputType: 2
                    LocalizedTextLabel { localizedKey: "EditProfileForm.Label.PhoneNumber"; textObject: phoneField.caption }
                }
            }
            FormNextButton { id: contactNext; textKey: "EditProfileForm.Next.Button" }
        }

        SceneObject {
            objectName: "ConfirmPage"
            LayoutElement { flexibleHeight: 1 }
            EditProfileFormPageView { nextButton: save.button }
            SceneObject {
                objectName: "Fields"
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
                sizeDelta: Qt.point(0, -92)
                VerticalLayoutGroup {
                    spacing: 8; childControlWidth: true; childControlHeight: true
                    childForceExpandWidth: true; childForceExpandHeight: false
                }
                FormPageHeading { textKey: "EditProfileForm.Page.Confirm" }
                FormPasswordField {
                    id: passwordField
                    fieldId: "password"; isRequired: true; validatePasswordFormat: false
                    LocalizedTextLabel { localizedKey: "EditProfileForm.Label.Password"; textObject: passwordField.caption }
                }
            }
            FormNextButton { id: save; textKey: "EditProfileForm.Save.Button" }
        }
    }
}
