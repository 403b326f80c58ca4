#pragma once

#include "account/signup/SignUpPresenterVM.h"
#include "shell/screens/MultiPagePresenter.h"

namespace varnholm {

/// The sign-up screen: it shows the current page of its page stack under the form title bar.
class SignUpPresenter : public MultiPagePresenter<SignUpPresenterVM> {
    Q_OBJECT

public:
    SignUpPresenter();

    rx::Observable<TitleBarOptionsPtr> TitleBarOptionsObservable() const override {
        return titleBarOptions_.AsObservable();
    }
    std::optional<QString> AnalyticsName() const override { return QStringLiteral("Signup"); }

private:
    rx::ReactiveProperty<TitleBarOptionsPtr> titleBarOptions_;
};

}  // namespace varnholm
