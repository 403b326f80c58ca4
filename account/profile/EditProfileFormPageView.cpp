/*
 * Prefills a page by looking up each field's id in a map of profile values, so the same class
 * works whichever of these fields the page holds.
 */
#include "account/profile/EditProfileFormPageView.h"

#include "account/common/AccountContext.h"

namespace varnholm {

void EditProfileFormPageView::AutopopulateFieldsInternal() {
    const std::shared_ptr<AccountContext> context = RunningAccountContext();
    // A missing context and a missing profile are folded into one null, checked once.
    const std::shared_ptr<UserProfileData> profile = context ? context->session.Profile() : nullptr;
    if (!profile) {
        return;
    }
    const std::map<QString, QVariant> values{
        {QStringLiteral("profileImage"), context->session.ProfileImage()},
        {QStringLiteral("firstName"), profile->FirstNames},
        {QStringLiteral("lastName"), profile->LastName},
        {QStringLiteral("phoneNumber"), profile->PhoneNumber},
        {QStringLiteral("email"), profile->Email},
    };
    for (FormInputController* field : FormInputControllers()) {
        // A field with an id outside the map, such as "password", keeps its content.
        if (const auto value = values.find(field->Id); value != values.end()) {
            field->SetContent(value->second);
        }
    }
}

}  // namespace varnholm
