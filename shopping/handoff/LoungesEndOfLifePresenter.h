#pragma once

#include "shopping/handoff/LoungesEndOfLifeVM.h"

#include "shell/screens/CustomPresenter.h"
#include "ui/layout/StackLayoutControl.h"

namespace varnholm::shopping {

/// The lounge notice screen: its title bar and the notice's text and button on a white panel.
class LoungesEndOfLifePresenter : public CustomPresenter<LoungesEndOfLifeVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::StackLayoutControl* content MEMBER content_ REQUIRED)

public:
    rx::Observable<TitleBarOptionsPtr> TitleBarOptionsObservable() const override {
        return titleBarOptions_.AsObservable();
    }
    std::optional<QString> AnalyticsName() const override { return QStringLiteral("LoungesEndOfLife"); }

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;

private:
    StackLayoutControl* content_ = nullptr;
    rx::ReactiveProperty<TitleBarOptionsPtr> titleBarOptions_;
};

}  // namespace varnholm::shopping
