/*
 * Turns the data of the edit-profile form into one account update. The user id comes from the
 * session's profile and the other values from the form. The finished request goes to
 * ProfileFormSubmission, which sends it and answers with one flag.
 */
#include "account/profile/EditProfileFormPresenter.h"

#include "account/profile/ProfileFormSubmission.h"
#include "shell/util/Debug.h"

namespace varnholm {

namespace {

// Copies what the form gave without comparing it with the stored profile. A field that is missing
// or holds no text becomes an empty string in the request, not the profile's former value.
UpdateUserAccountRequest MakeRequest(int userId, const QVariantMap& formData) {
    UpdateUserAccountRequest request;
    request.UserId = userId;
    request.FirstNames = ProfileFormSubmission::TextOf(formData, QStringLiteral("firstName"));
    request.LastName = ProfileFormSubmission::TextOf(formData, QStringLiteral("lastName"));
    request.Email = ProfileFormSubmission::TextOf(formData, QStringLiteral("email"));
    request.PhoneNumber = ProfileFormSubmission::TextOf(formData, QStringLiteral("phoneNumber"));
    request.Password = ProfileFormSubmission::TextOf(formData, QStringLiteral("password"));
    // This form never touches the licence plate: it stays unset.
    return request;
}

}  // namespace

EditProfileFormPresenter::EditProfileFormPresenter() : AccountFormPresenter(QStringLiteral("EditProfileForm.Title")) {}

rx::Observable<bool> EditProfileFormPresenter::SubmitAction(const QVariantMap& formData) {
    const std::shared_ptr<AccountContext> context = RunningAccountContext();
    // One null stands for both a missing context and a missing profile, so a single check covers
    // them.
    const std::shared_ptr<UserProfileData> profile = context ? context->session.Profile() : nullptr;
    if (!profile) {
        // The request needs the profile's user id: without one there is nothing to update.
        Debug::LogError(QStringLiteral("EditProfileFormPresenter SubmitAction: No profile to update"));
        return ProfileFormSubmission::Refuse();
    }
    // Built before the access data is asked for, so the user id and the texts are those of the
    // moment of submission, even if the session's profile changes while the call waits.
    const UpdateUserAccountRequest request = MakeRequest(profile->UserId, formData);
    return ProfileFormSubmission::Send(
        context,
        [request](IAccountBackend& backend, const QString& accessToken) {
            return backend.UpdateUserAccount(accessToken, request);
        },
        {QStringLiteral("EditProfileFormPresenter SubmitAction: User account updated successfully"),
         QStringLiteral("EditProfileFormPresenter SubmitAction: User account update failed with status code: {0}"),
         QStringLiteral("EditProfileFormPresenter SubmitAction: Failed to update user account, response was null")});
}

}  // namespace varnholm
