#pragma once

#include "account/login/ResetPasswordPresenterVM.h"
#include "shell/binding/ContentHostControl.h"
#include "ui/forms/FormPresenterBase.h"
#include "ui/layout/StackLayoutControl.h"

namespace varnholm {

/// The forgotten-password screen: the e-mail form and the footer's send button, with the shared
/// progress and result screens.
class ResetPasswordPresenter : public FormPresenterBase<ResetPasswordPresenterVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::StackLayoutControl* form MEMBER _form REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* footer MEMBER _footer REQUIRED)

public:
    ResetPasswordPresenter() { SetAnalyticsName(QStringLiteral("Forgot Password")); }

protected:
    void OnViewModelChanged(const std::shared_ptr<ResetPasswordPresenterVM>& oldValue,
                            const std::shared_ptr<ResetPasswordPresenterVM>& newValue) override;

private:
    StackLayoutControl* _form = nullptr;
    ContentHostControl* _footer = nullptr;
};

}  // namespace varnholm
