import Varnholm.Platform
import Varnholm.Controls
import Varnholm.Account
import "../controls"

// The page-by-page password form on one page: the current password, the new one and the new one
// again, which must match.
SceneObject {
    objectName: "ChangePasswordFormPresenter"
    anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)

    ChangePasswordFormPresenter {
        pageContainer: pages
        canvasGroup: group
        successTitleKey: "ChangePasswordForm.SuccessPresenter.Title"
        successDescriptionKey: "ChangePasswordForm.SuccessPresenter.Description"
        failTitleKey: "ChangePasswordForm.FailPresenter.Title"
        failDescriptionKey: "ChangePasswordForm.FailPresenter.Description"
        progressDescriptionKey: "ChangePasswordForm.ProgressPresenter.Description"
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
            objectName: "PasswordPage"
            LayoutElement { flexibleHeight: 1 }
            FormPageView { nextButton: save.button }
            SceneObject {
                objectName: "Fields"
                anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 1)
                sizeDelta: Qt.point(0, -92)
                VerticalLayoutGroup {
                    spacing: 8; childControlWidth: true; childControlHeight: true
                    childForceExpandWidth: true; childForceExpandHeight: false
                }
                FormPasswordField {
                    id: current
                    fieldId: "password"; isRequired: true; validatePasswordFormat: false
                    LocalizedTextLabel { localizedKey: "ChangePasswordForm.Label.CurrentPassword"; textObject: current.caption }
                }
                FormPasswordField {
                    id: fresh
                    fieldId: "newPassword"; isRequired: true
                    LocalizedTextLabel { localizedKey: "ChangePasswordForm.Label.NewPassword"; textObject: fresh.caption }
                }
                FormPasswordField {
                    id: repeated
                    fieldId: "reTypeNewPassword"; isRequired: true; matchingInputField: fresh.input
                    LocalizedTextLabel { localizedKey: "ChangePasswordForm.NewPassword.Repeat"; textObject: repeated.caption }
                }
            }
            FormNextButton { id: save; textKey: "ChangePasswordForm.Confirm.Button" }
        }
    }
}
