/*
 * Declares the promo-code screen, whose form column and footer button are refilled whenever the
 * view model changes, while the title bar is subscribed to separately as a binding.
 */
#pragma once

#include "account/profile/AddPromocodePresenterVM.h"
#include "shell/binding/ContentHostControl.h"
#include "ui/forms/FormPresenterBase.h"
#include "ui/layout/StackLayoutControl.h"

namespace varnholm {

/// The promo-code screen: the code and its explanation over the submit button.
class AddPromocodePresenter : public FormPresenterBase<AddPromocodePresenterVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::StackLayoutControl* form MEMBER _form REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* footer MEMBER _footer REQUIRED)

public:
    AddPromocodePresenter() { SetAnalyticsName(QStringLiteral("Add promocode")); }

    rx::Observable<TitleBarOptionsPtr> TitleBarOptionsObservable() const override {
        return titleBarOptions_.AsObservable();
    }

protected:
    void OnViewModelChanged(const std::shared_ptr<AddPromocodePresenterVM>& oldValue,
                            const std::shared_ptr<AddPromocodePresenterVM>& newValue) override;
    void SetFormBindingsOverride(rx::CompositeDisposable& bindings) override;

private:
    // Assigned through the required properties above; OnViewModelChanged uses both without a null
    // check, so they must be set before a view model arrives.
    StackLayoutControl* _form = nullptr;
    ContentHostControl* _footer = nullptr;
    // Belongs to the presenter, so observers of the title bar keep one source even when the view
    // model is replaced.
    rx::ReactiveProperty<TitleBarOptionsPtr> titleBarOptions_;
};

}  // namespace varnholm
