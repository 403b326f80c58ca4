#pragma once

#include "parking/handoff/ParkingEndOfLifeVM.h"
#include "shell/screens/CustomPresenter.h"
#include "ui/layout/StackLayoutControl.h"

namespace varnholm {

/// The parking notice screen: its title bar and the notice's text and button, centred on a card.
class ParkingEndOfLifePresenter : public CustomPresenter<ParkingEndOfLifeVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::StackLayoutControl* content MEMBER _content REQUIRED)

public:
    rx::Observable<TitleBarOptionsPtr> TitleBarOptionsObservable() const override {
        return titleBarOptions_.AsObservable();
    }
    std::optional<QString> AnalyticsName() const override { return QStringLiteral("ParkingEndOfLife"); }

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;

private:
    StackLayoutControl* _content = nullptr;
    rx::ReactiveProperty<TitleBarOptionsPtr> titleBarOptions_;
};

}  // namespace varnholm
