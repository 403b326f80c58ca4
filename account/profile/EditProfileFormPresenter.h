#pragma once

#include "account/profile/AccountFormPresenter.h"

namespace varnholm {

/// The page-by-page form that edits the signed-in traveller's name, e-mail address and phone
/// number, confirmed with the current password. Its pages and texts come from its template.
class EditProfileFormPresenter : public AccountFormPresenter {
    Q_OBJECT

public:
    EditProfileFormPresenter();

protected:
    /// Sends the profile update; without a profile nothing is sent and the answer is false.
    rx::Observable<bool> SubmitAction(const QVariantMap& formData) override;
    QString AnalyticsBaseName() const override { return QStringLiteral("Edit Profile"); }
};

}  // namespace varnholm
