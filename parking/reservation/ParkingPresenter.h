#pragma once

#include "parking/reservation/ParkingPresenterViewModel.h"
#include "shell/screens/MultiPagePresenter.h"

namespace varnholm {

/// The parking reservation screen: the current page under the reservation's title bar.
class ParkingPresenter : public MultiPagePresenter<ParkingPresenterViewModel> {
    Q_OBJECT

public:
    ParkingPresenter();

    rx::Observable<TitleBarOptionsPtr> TitleBarOptionsObservable() const override {
        return titleBarOptions_.AsObservable();
    }
    std::optional<QString> AnalyticsName() const override { return QStringLiteral("ParkingPage"); }

    /// Coming back from the saved-cards screen reopens checkout with the card picked there.
    void OnNavigatedBack(IPresenter* previous, const std::any& parameter) override;
    /// Empties the cart, then the screen goes.
    void OnRemovedFromBackStack() override;

protected:
    void SetPageBindings(rx::CompositeDisposable& bindings) override;

private:
    rx::ReactiveProperty<TitleBarOptionsPtr> titleBarOptions_;
};

}  // namespace varnholm
