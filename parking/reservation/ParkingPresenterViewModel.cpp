/*
 * Drives the reservation from page to page and watches for maintenance on the way. A change of the
 * current page rebinds the title bar and wires the page's Next button: the first page leads to the
 * contact details, and the contact page puts an order into the shared cart and opens the add-on
 * sheet. Maintenance checks run when a titled page appears, when the sheet is opened and when
 * checkout opens. Their replies arrive through callbacks, so the code guards against a reservation
 * that has already been destroyed.
 */
#include "parking/reservation/ParkingPresenterViewModel.h"

#include "account/cart/ShoppingCart.h"
#include "parking/addons/ParkingAddonHostVM.h"
#include "parking/common/ParkingEnvironment.h"
#include "parking/common/ParkingPopups.h"
#include "parking/contact/ParkingContactDetailsPageViewModel.h"
#include "parking/reservation/ParkingMaintenancePresenterVM.h"
#include "parking/reservation/ParkingPresenter.h"
#include "parking/times/ParkingPlaceTimePageViewModel.h"
#include "platform/rx/CombineLatest.h"
#include "platform/rx/DistinctUntilChanged.h"
#include "services/models/CarWashOrder.h"
#include "services/models/ParkingOrder.h"
#include "services/session/ErrorText.h"
#include "shell/chrome/TitleBarOptions.h"
#include "shell/navigation/ViewManager.h"
#include "shell/popups/OverlayManager.h"
#include "shell/util/Debug.h"

namespace varnholm {
namespace {

TitleBarOptionsPtr Options(const QString& titleKey, bool hideNavigation) {
    auto options = std::make_shared<varnholm::TitleBarOptions>();
    options->TitleKey = titleKey;
    options->HideNavigationButton = hideNavigation;
    return options;
}

}  // namespace

ParkingPresenterViewModel::ParkingPresenterViewModel()
    : TitleBarOptions(Options(QStringLiteral("Parking.Title"), false)) {
    if (const auto cart = ShoppingCart::Instance()) {
        cart->Clear();
    }
    (CurrentPageViewModel().AsObservable() | rx::DistinctUntilChanged())
        .Subscribe(subscriptions_, [this](const ViewModelPtr& page) {
            OnCurrentViewModelChanged(page);
            OnNavigatedTo(page);
        });
    // Comes after the subscription above, which gives the first page its title and its Next
    // action.
    Navigate(std::make_shared<ParkingPlaceTimePageViewModel>());
}

void ParkingPresenterViewModel::OnCurrentViewModelChanged(const ViewModelPtr& page) {
    // A null page or one without a title ends here: the title bar keeps its last binding and no
    // maintenance check is made.
    auto* titled = dynamic_cast<ITitledViewModel*>(page.get());
    if (!titled) {
        return;
    }
    // Replacing the subscription cuts off the page before, which could otherwise still change the
    // title after it was left.
    titleSubscription_.Set(
        (rx::CombineLatest(titled->TitleKey().AsObservable(), titled->IsNavigationButtonHidden().AsObservable()) |
         rx::DistinctUntilChanged())
            .Subscribe([this](const std::tuple<QString, bool>& title) {
                TitleBarOptions.SetValue(Options(std::get<0>(title), std::get<1>(title)));
            }));
    if (const auto& screenView = parking::ParkingEnvironment::Current().screenView; screenView) {
        screenView(titled->AnalyticsName().value_or(QString()));
    }
    CheckParkingMaintenance();
}

void ParkingPresenterViewModel::OnNavigatedTo(const ViewModelPtr& page) {
    // The button actions use this but may outlive the reservation. The weak pointer expires
    // together with alive_, so a late press finds it empty and returns before touching any member.
    const std::weak_ptr<bool> alive = alive_;
    if (const auto first = std::dynamic_pointer_cast<ParkingPlaceTimePageViewModel>(page)) {
        // The page is captured weakly because it holds the button and the button holds this
        // action; a strong pointer would form a cycle and keep the page alive for good.
        first->NextButton->OnClickAction = [this, alive, weak = std::weak_ptr(first)] {
            const auto current = weak.lock();
            if (!alive.lock() || !current) {
                return;
            }
            // An empty selection leaves the traveller on the first page.
            if (const auto selection = current->BuildSelection()) {
                NavigateToContactDetails(*selection);
            }
        };
    } else if (const auto contact = std::dynamic_pointer_cast<ParkingContactDetailsPageViewModel>(page)) {
        contact->NextButton->OnClickAction = [this, alive, weak = std::weak_ptr(contact)] {
            const auto current = weak.lock();
            if (alive.lock() && current) {
                AddOrderAndOpenAddons(*current);
            }
        };
    }
}

void ParkingPresenterViewModel::NavigateToContactDetails(const ParkingSelection& selection) {
    const parking::ParkingEnvironment& environment = parking::ParkingEnvironment::Current();
    // A missing login callback counts as signed out and leads to the prompt.
    if (environment.isLoggedIn && environment.isLoggedIn()) {
        Navigate(std::make_shared<ParkingContactDetailsPageViewModel>(selection));
        return;
    }
    const auto prompt = ParkingPopups::ShowPrompt(QStringLiteral("Parking.SignupPrompt.MainText"),
                                                  QStringLiteral("Parking.SignupPrompt.OkText"));
    if (!prompt) {
        return;
    }
    // Captures nothing, so it may run after the reservation is gone. It opens the login but does
    // not go on to the contact page itself.
    prompt->Then([](const PopupResult& result) {
        const auto& openSignupLogin = parking::ParkingEnvironment::Current().openSignupLogin;
        if (result == PopupResult::Ok && openSignupLogin) {
            openSignupLogin();
        }
    });
}

void ParkingPresenterViewModel::AddOrderAndOpenAddons(const ParkingContactDetailsPageViewModel& page) {
    const std::shared_ptr<ParkingOrder> order = page.ConvertToParkingOrder();
    if (const auto cart = ShoppingCart::Instance()) {
        // Works on a copy, since products are removed from the cart inside the loop.
        const std::vector<std::shared_ptr<IShoppingCartProduct>> products = cart->Products();
        for (const auto& product : products) {
            // The new order replaces any earlier one, so going back and pressing Next again does
            // not leave two parkings in the cart.
            if (const auto earlier = std::dynamic_pointer_cast<ParkingOrder>(product)) {
                cart->RemoveShoppingProduct(product);
                // A wash is picked up when the parking ends, and only in the hall it was priced for.
                for (const auto& other : products) {
                    if (const auto wash = std::dynamic_pointer_cast<CarWashOrder>(other)) {
                        // If the hall changes, the wash is dropped. If the hall stays and the
                        // parking now ends at 16:00 instead of 14:00, the wash is kept and its
                        // pickup moves to 16:00.
                        if (earlier->ParkingHall != order->ParkingHall) {
                            cart->RemoveShoppingProduct(other);
                        } else {
                            wash->PickupDate = order->EndTime;
                        }
                    }
                }
            }
        }
        cart->MembershipInformation = page.GetVidevodIvovMembershipInformation();
        cart->AddProduct(std::static_pointer_cast<IShoppingCartProduct>(order), 1);
        // Sorted after the add, so that the new order is placed among the remaining products too.
        cart->Sort();
    }
    ShoppingCartOptions options;
    const std::weak_ptr<bool> alive = alive_;
    options.OnShoppingCartOpened = [this, alive] {
        if (alive.lock()) {
            CheckParkingMaintenance();
        }
    };
    OpenAddonSheet(std::move(options));
    // Asked after the sheet is opened, so that even an immediate maintenance answer finds the
    // sheet there to close.
    CheckParkingMaintenance();
}

void ParkingPresenterViewModel::OpenAddonSheet(ShoppingCartOptions options) {
    if (const auto overlay = OverlayManager::Instance()) {
        (void)overlay->Show<PopupResult>(std::make_shared<ParkingAddonHostVM>(std::move(options)));
    }
}

// The cart is left as it is, so the items chosen before the visit to the saved cards are still in
// checkout. A null card means none was picked, and checkout opens all the same.
void ParkingPresenterViewModel::OnReturnFromSavedCards(const std::shared_ptr<PaymentCardControlVM>& card) {
    ShoppingCartOptions options;
    options.ImmediatelyShowShoppingCart = true;
    options.SelectedPaymentCard = card;
    const std::weak_ptr<bool> alive = alive_;
    options.OnShoppingCartOpened = [this, alive] {
        if (alive.lock()) {
            CheckParkingMaintenance();
        }
    };
    OpenAddonSheet(std::move(options));
    CheckParkingMaintenance();
}

void ParkingPresenterViewModel::OnRemovedFromBackStack() {
    if (const auto cart = ShoppingCart::Instance()) {
        cart->Clear();
    }
}

void ParkingPresenterViewModel::CheckParkingMaintenance() {
    const auto& maintenance = parking::ParkingEnvironment::Current().maintenance;
    // Without a maintenance source there is nothing to ask, and the reservation goes on.
    if (!maintenance) {
        return;
    }
    const std::weak_ptr<bool> alive = alive_;
    // A newer check answers for the same moment as an older one still on its way.
    maintenanceCheck_.Set(maintenance().Subscribe(
        [](const std::optional<bool>& inMaintenance) {
            // Only a readable false lets the reservation continue; an empty reply is logged and
            // treated like true.
            if (!inMaintenance || *inMaintenance) {
                if (!inMaintenance) {
                    Debug::LogErrorFormat(QStringLiteral("Failed to get Parking Maintenance Mode status: {0}"),
                                          {QStringLiteral("unreadable reply")});
                }
                GoToMaintenanceModePageStatic();
            }
        },
        [](rx::Error error) {
            // A failed request also leads to the notice, so booking does not go on while the
            // status is unknown.
            Debug::LogErrorFormat(QStringLiteral("Failed to get Parking Maintenance Mode status: {0}"),
                                  {ErrorText(error)});
            GoToMaintenanceModePageStatic();
        }));
}

void ParkingPresenterViewModel::GoToMaintenanceModePage() {
    GoToMaintenanceModePageStatic();
}

void ParkingPresenterViewModel::GoToMaintenanceModePageStatic() {
    // Popups are closed before the check of the top screen, so they go even when the reservation
    // is no longer on top.
    if (const auto overlay = OverlayManager::Instance()) {
        overlay->CloseAllPopups();
    }
    const auto manager = ViewManager::Instance();
    // A late reply must not pull the traveller away from another screen. It also makes a second
    // reply harmless: after the first jump the notice is on top and no other one is added.
    if (!manager || !dynamic_cast<ParkingPresenter*>(manager->TopPresenterOnStack())) {
        return;
    }
    // Going back to the home screen also closes the sheet and checkout, which wait for a result.
    manager->ReturnToPresenter(manager->HomePresenterType());
    // Added after the return home, so that Back from the notice lands on the home screen and not
    // in the reservation.
    manager->AddContentPresenter(std::make_shared<ParkingMaintenancePresenterVM>());
}

}  // namespace varnholm
