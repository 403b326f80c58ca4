#pragma once

#include "parking/addons/ShoppingCartOptions.h"
#include "parking/common/ParkingSelection.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "shell/screens/IPresenter.h"
#include "shell/screens/MultiPageVM.h"

#include <memory>

namespace varnholm {

class ParkingContactDetailsPageViewModel;
class ParkingPlaceTimePageViewModel;
class PaymentCardControlVM;

/// The parking reservation: the arrival and departure page, then the contact page, then the
/// add-on sheet and checkout. It holds the cart for its own items while it runs, and it leaves
/// for the maintenance notice whenever the backend says parking is in maintenance.
class ParkingPresenterViewModel : public MultiPageVM {
public:
    /// Empties the cart and opens the first page.
    ParkingPresenterViewModel();

    rx::ReactiveProperty<TitleBarOptionsPtr> TitleBarOptions;

    /// Asks the backend; maintenance, or an answer that cannot be read, ends the reservation.
    void CheckParkingMaintenance();
    /// Closes the popups and, while the reservation is on top, shows the notice over the home screen.
    void GoToMaintenanceModePage();
    /// The contact page for a signed-in traveller; otherwise the sign-up prompt.
    void NavigateToContactDetails(const ParkingSelection& selection);
    /// Puts the contact page's order into the cart, then opens the add-on sheet.
    void AddOrderAndOpenAddons(const ParkingContactDetailsPageViewModel& page);
    /// Opens the add-on sheet with checkout at once, after a card was picked.
    void OnReturnFromSavedCards(const std::shared_ptr<PaymentCardControlVM>& card);
    /// The reservation's screen left the back stack.
    void OnRemovedFromBackStack();

private:
    void OnCurrentViewModelChanged(const ViewModelPtr& page);
    void OnNavigatedTo(const ViewModelPtr& page);
    void OpenAddonSheet(ShoppingCartOptions options);
    /// The maintenance jump needs nothing of the reservation, which it may destroy.
    static void GoToMaintenanceModePageStatic();

    rx::SerialDisposable titleSubscription_;
    rx::SerialDisposable maintenanceCheck_;
    rx::CompositeDisposable subscriptions_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace varnholm
