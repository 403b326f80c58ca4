#pragma once

#include "account/menu/MyAccountPresenterVM.h"
#include "shell/screens/CustomPresenter.h"
#include "ui/layout/StackLayoutControl.h"

namespace varnholm {

/// The account menu's screen: its rows in one column. It appears at once, without a fade.
class MyAccountPresenter : public CustomPresenter<MyAccountPresenterVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::StackLayoutControl* stackLayoutControl MEMBER _stackLayoutControl REQUIRED)

public:
    rx::Observable<TitleBarOptionsPtr> TitleBarOptionsObservable() const override {
        return titleBarOptions_.AsObservable();
    }
    std::optional<QString> AnalyticsName() const override { return QStringLiteral("MyAccount"); }
    rx::Observable<TransitionArgs> TransitionIn() override;

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;

private:
    StackLayoutControl* _stackLayoutControl = nullptr;
    rx::ReactiveProperty<TitleBarOptionsPtr> titleBarOptions_;
};

}  // namespace varnholm
