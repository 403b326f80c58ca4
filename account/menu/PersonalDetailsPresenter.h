/*
 * Declares the personal details screen, which owns no form logic: its two controls come in through
 * required Qt properties and are filled from the view model on binding.
 */
#pragma once

#include "account/menu/PersonalDetailsPresenterVM.h"
#include "shell/binding/ContentHostControl.h"
#include "shell/screens/CustomPresenter.h"
#include "ui/layout/StackLayoutControl.h"

namespace varnholm {

/// The personal details screen: the fields in one column over the Edit or Save button.
class PersonalDetailsPresenter : public CustomPresenter<PersonalDetailsPresenterVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::StackLayoutControl* stackLayoutControl MEMBER _stackLayoutControl REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* footer MEMBER _footer REQUIRED)

public:
    rx::Observable<TitleBarOptionsPtr> TitleBarOptionsObservable() const override {
        return titleBarOptions_.AsObservable();
    }
    std::optional<QString> AnalyticsName() const override { return QStringLiteral("PersonalDetails"); }

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;

private:
    // Both controls are null until the property system assigns them, and SetBindingsOverride uses
    // them unchecked, so they must be set before a view model is bound.
    StackLayoutControl* _stackLayoutControl = nullptr;
    ContentHostControl* _footer = nullptr;
    rx::ReactiveProperty<TitleBarOptionsPtr> titleBarOptions_;
};

}  // namespace varnholm
