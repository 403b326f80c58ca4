#pragma once

#include "parking/addons/AddonPageBase.h"
#include "parking/carwash/ParkingCarWashTypeControlViewModel.h"
#include "platform/rx/Disposable.h"
#include "shell/util/ReactiveToggleGroup.h"
#include "ui/controls/IconButtonControlViewModel.h"
#include "ui/controls/InputFieldControlViewModel.h"
#include "ui/controls/ScrollViewControlViewModel.h"

#include <memory>
#include <vector>

namespace varnholm {

class CarWashOrder;
class IShoppingCartProduct;

/// The add-on page of the car wash: a wash type priced by the parked hall, the licence plate and
/// the car model, added to the cart as one car-wash order picked up when the parking ends.
class ParkingCarWashPageViewModel : public AddonPageBase {
public:
    using CardPtr = std::shared_ptr<ParkingCarWashTypeControlViewModel>;

    /// `existing` is the cart's car-wash order, if any; the page's info button goes into `rightTitleBarItem`.
    ParkingCarWashPageViewModel(const std::shared_ptr<IShoppingCartProduct>& existing,
                                rx::ReactiveProperty<ViewModelPtr>& rightTitleBarItem);

    std::shared_ptr<ScrollViewControlViewModel> Content;
    rx::ReactiveProperty<std::vector<CardPtr>> ListItemViewModels;
    /// The selected card; null when none is.
    rx::ReadOnlyReactiveProperty<CardPtr> SelectedCarWashType() const { return selected_.AsReadOnly(); }
    const std::shared_ptr<InputFieldControlViewModel> LicensePlateInputField;
    const std::shared_ptr<InputFieldControlViewModel> CarModelInputField;
    const std::shared_ptr<IconButtonControlViewModel> InfoButton;

    /// Puts the car wash into the cart, replacing the earlier one.
    rx::Observable<rx::Unit> AddCompletedCardsToCart();
    rx::Observable<rx::Unit> FooterButtonClicked() override { return AddCompletedCardsToCart(); }
    /// Says what is missing.
    rx::Observable<rx::Unit> DisabledFooterButtonClicked() override;
    void ShowInfoDialog();

private:
    void EvaluateFooter();
    void ReplaceOrder(const std::shared_ptr<CarWashOrder>& order);

    std::shared_ptr<CarWashOrder> existingOrder_;
    ReactiveToggleGroup typeSelectionGroup_;
    rx::ReactiveProperty<CardPtr> selected_;
    rx::CompositeDisposable subscriptions_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace varnholm
