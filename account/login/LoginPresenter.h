/*
 * Declares the login screen's presenter, which ties three controls supplied from QML to the parts
 * of one login view model. The title bar options live in a reactive property that the constructor
 * fills, so they do not depend on a view model being present.
 */
#pragma once

#include "account/login/LoginPresenterVM.h"
#include "shell/binding/ContentHostControl.h"
#include "shell/screens/CustomPresenter.h"
#include "ui/layout/StackLayoutControl.h"

namespace varnholm {

/// The login screen: the form, the footer's login button and the overlay that shows the answer.
class LoginPresenter : public CustomPresenter<LoginPresenterVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::StackLayoutControl* form MEMBER _form REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* footer MEMBER _footer REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* progressHost MEMBER _progressHost REQUIRED)

public:
    LoginPresenter();

    rx::Observable<TitleBarOptionsPtr> TitleBarOptionsObservable() const override {
        return titleBarOptions_.AsObservable();
    }
    std::optional<QString> AnalyticsName() const override { return QStringLiteral("Login"); }

protected:
    void OnViewModelChanged(const std::shared_ptr<LoginPresenterVM>& oldValue,
                            const std::shared_ptr<LoginPresenterVM>& newValue) override;

private:
    // These start null and are filled through the required properties above. OnViewModelChanged
    // uses them without a check, so they must be set before a view model arrives.
    StackLayoutControl* _form = nullptr;
    ContentHostControl* _footer = nullptr;
    ContentHostControl* _progressHost = nullptr;
    rx::ReactiveProperty<TitleBarOptionsPtr> titleBarOptions_;
};

}  // namespace varnholm
