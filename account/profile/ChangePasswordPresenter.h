/*
 * Declares a screen that holds two controls and a title bar value but no form logic, which stays
 * in the view model. The value is a property of the screen itself, so an observer's subscription
 * does not depend on which view model is set.
 */
#pragma once

#include "account/profile/ChangePasswordPresenterVM.h"
#include "shell/binding/ContentHostControl.h"
#include "ui/forms/FormPresenterBase.h"
#include "ui/layout/StackLayoutControl.h"

namespace varnholm {

/// The change-password screen: current and new password over the confirm button.
class ChangePasswordPresenter : public FormPresenterBase<ChangePasswordPresenterVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::StackLayoutControl* form MEMBER _form REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* footer MEMBER _footer REQUIRED)

public:
    ChangePasswordPresenter() { SetAnalyticsName(QStringLiteral("Change Password")); }

    rx::Observable<TitleBarOptionsPtr> TitleBarOptionsObservable() const override {
        return titleBarOptions_.AsObservable();
    }
    void OnNavigatedBack(IPresenter* previous, const std::any& parameter) override;

protected:
    void OnViewModelChanged(const std::shared_ptr<ChangePasswordPresenterVM>& oldValue,
                            const std::shared_ptr<ChangePasswordPresenterVM>& newValue) override;
    void SetFormBindingsOverride(rx::CompositeDisposable& bindings) override;

private:
    // Both controls arrive through the required properties and are null until then.
    // OnViewModelChanged uses them unchecked, so they must be set before a view model is.
    StackLayoutControl* _form = nullptr;
    ContentHostControl* _footer = nullptr;
    rx::ReactiveProperty<TitleBarOptionsPtr> titleBarOptions_;
};

}  // namespace varnholm
