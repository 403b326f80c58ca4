#pragma once

#include "account/profile/AccountFormPresenter.h"

namespace varnholm {

/// The page-by-page form that changes the password: the current one, the new one and the new one
/// again. Its pages and texts come from its template.
class ChangePasswordFormPresenter : public AccountFormPresenter {
    Q_OBJECT

public:
    ChangePasswordFormPresenter();

protected:
    /// Sends the current and the new password; the repeated one is only checked on its page.
    rx::Observable<bool> SubmitAction(const QVariantMap& formData) override;
    QString AnalyticsBaseName() const override { return QStringLiteral("Change Password"); }
};

}  // namespace varnholm
