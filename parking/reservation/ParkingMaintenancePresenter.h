#pragma once

#include "parking/reservation/ParkingMaintenancePresenterVM.h"
#include "shell/screens/CustomPresenter.h"
#include "ui/layout/StackLayoutControl.h"

namespace varnholm {

/// The maintenance notice screen; its close button goes back to the home screen.
class ParkingMaintenancePresenter : public CustomPresenter<ParkingMaintenancePresenterVM>,
                                    public IBackNavigationHandler {
    Q_OBJECT
    Q_PROPERTY(varnholm::StackLayoutControl* content MEMBER _content REQUIRED)

public:
    ParkingMaintenancePresenter();

    rx::Observable<TitleBarOptionsPtr> TitleBarOptionsObservable() const override {
        return titleBarOptions_.AsObservable();
    }
    std::optional<QString> AnalyticsName() const override { return QStringLiteral("ParkingMaintenance"); }
    /// Back is the shell's own: the notice never holds it.
    bool OverrideBack(bool force) override {
        (void)force;
        return false;
    }
    void OnCloseClicked();

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;

private:
    StackLayoutControl* _content = nullptr;
    rx::ReactiveProperty<TitleBarOptionsPtr> titleBarOptions_;
};

}  // namespace varnholm
