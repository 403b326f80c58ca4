/*
 * Declares the presenter of the chooser between logging in and signing up. Its title comes from
 * the view model: SetBindingsOverride copies each new value into the presenter's own property,
 * which the observable exposes. Observers can thus subscribe before a view model exists.
 */
#pragma once

#include "account/login/SignupLoginPresenterVM.h"
#include "shell/screens/CustomPresenter.h"
#include "ui/layout/StackLayoutControl.h"

namespace varnholm {

/// The log-in-or-sign-up chooser: the explanation above the two buttons.
class SignupLoginPresenter : public CustomPresenter<SignupLoginPresenterVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::StackLayoutControl* explanationLabelStackLayout MEMBER _explanationLabelStackLayout REQUIRED)
    Q_PROPERTY(varnholm::StackLayoutControl* buttonStackLayout MEMBER _buttonStackLayout REQUIRED)

public:
    rx::Observable<TitleBarOptionsPtr> TitleBarOptionsObservable() const override {
        // Exposes the presenter's own property rather than the view model's, so a subscription
        // survives a change of view model.
        return titleBarOptions_.AsObservable();
    }
    std::optional<QString> AnalyticsName() const override { return QStringLiteral("Sign Up Onboarding"); }

protected:
    void OnViewModelChanged(const std::shared_ptr<SignupLoginPresenterVM>& oldValue,
                            const std::shared_ptr<SignupLoginPresenterVM>& newValue) override;
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;

private:
    // Both layouts come from QML through the required properties and must be set before a view
    // model arrives, as they are used without a null check.
    StackLayoutControl* _explanationLabelStackLayout = nullptr;
    StackLayoutControl* _buttonStackLayout = nullptr;
    // Empty options until a view model arrives.
    rx::ReactiveProperty<TitleBarOptionsPtr> titleBarOptions_{std::make_shared<varnholm::TitleBarOptions>()};
};

}  // namespace varnholm
