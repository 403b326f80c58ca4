/*
 * Turns the data collected by the form into one change-password call. Submitting copies two
 * passwords into a request and hands it to ProfileFormSubmission, which asks for the access data,
 * makes the call and reduces the outcome to one flag. Without an account context it is refused at
 * once.
 */
#include "account/profile/ChangePasswordFormPresenter.h"

#include "account/profile/ProfileFormSubmission.h"
#include "shell/util/Debug.h"

namespace varnholm {

ChangePasswordFormPresenter::ChangePasswordFormPresenter()
    : AccountFormPresenter(QStringLiteral("ChangePasswordForm.Title")) {}

rx::Observable<bool> ChangePasswordFormPresenter::SubmitAction(const QVariantMap& formData) {
    const std::shared_ptr<AccountContext> context = RunningAccountContext();
    if (!context) {
        Debug::LogError(QStringLiteral("ChangePasswordFormPresenter SubmitAction: No account to change"));
        return ProfileFormSubmission::Refuse();
    }
    ChangePasswordRequest request;
    // These ids must match those of the form's fields: TextOf answers an unknown id with an empty
    // string, and the request would still go out.
    request.OldPassword = ProfileFormSubmission::TextOf(formData, QStringLiteral("password"));
    request.NewPassword = ProfileFormSubmission::TextOf(formData, QStringLiteral("newPassword"));
    // The repeated password ("reTypeNewPassword") has done its work on the page, where it must
    // match the new one; it is not sent.
    return ProfileFormSubmission::Send(
        context,
        [request](IAccountBackend& backend, const QString& accessToken) {
            // May run after SubmitAction has returned, hence the request captured by value.
            return backend.ChangePassword(accessToken, request);
        },
        {QStringLiteral("ChangePasswordFormPresenter SubmitAction: Changing password successful"),
         QStringLiteral("ChangePasswordFormPresenter SubmitAction: Changing password failed with status code: {0}"),
         QStringLiteral("ChangePasswordFormPresenter SubmitAction: Changing password failed, response was null")});
}

}  // namespace varnholm
