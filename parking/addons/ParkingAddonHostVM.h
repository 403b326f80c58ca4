/*
 * Declares the view model of a multi-page popup whose pages are IParkingAddonPageVM objects and
 * whose outcome is a PopupResult. One set of title, close and footer controls belongs to the popup
 * itself. Subscriptions are split between slots that hold one at a time and a collection that
 * holds many.
 */
#pragma once

#include "parking/addons/IParkingAddonPageVM.h"
#include "parking/addons/ParkingAddonSelectionPageVM.h"
#include "parking/addons/ShoppingCartOptions.h"
#include "platform/rx/Disposable.h"
#include "shell/popups/PopupResult.h"
#include "ui/controls/ButtonControlViewModel.h"
#include "ui/controls/IconButtonControlViewModel.h"
#include "ui/controls/LabelControlViewModel.h"
#include "ui/controls/ShoppingLeftRightFooterVM.h"
#include "ui/controls/SideContentButtonVM.h"
#include "ui/controls/TitleBarVM.h"
#include "ui/popups/MultiPagePopupBaseVM.h"

#include <functional>
#include <memory>

namespace varnholm {

/// The bottom sheet of parking add-ons after the parking order is in the cart: its tiles lead to
/// the add-on pages, and its first page's footer opens checkout.
class ParkingAddonHostVM : public MultiPagePopupBaseVM<IParkingAddonPageVM, PopupResult> {
public:
    explicit ParkingAddonHostVM(ShoppingCartOptions options);

    // The control pointers are const, so a change of title or footer has to go into the control
    // itself and cannot swap in a new one.
    const std::shared_ptr<LabelControlViewModel> TitleTextVM;
    const std::shared_ptr<IconButtonControlViewModel> CloseButton;
    const std::shared_ptr<TitleBarVM> TitleBar;
    const std::shared_ptr<ButtonControlViewModel> FooterButton;
    const std::shared_ptr<ShoppingLeftRightFooterVM> ShoppingLeftRightFooter =
        std::make_shared<ShoppingLeftRightFooterVM>(true, true);
    const std::shared_ptr<SideContentButtonVM> FooterButtonVM;

    void ShowShoppingCart();
    void NavigateToPremiumLane();
    void NavigateToCarWashLane();
    void OnCloseClick();
    void OnBackPressed() override;
    void ClearRightContent();
    /// The cart's item count and total, in the footer's summary.
    void UpdateShoppingLeftRight();

protected:
    void OnOpened() override;

private:
    void OnCurrentViewModelChanged(const std::shared_ptr<IParkingAddonPageVM>& page);
    // Takes a function rather than a ready observable, so the work behind it need not begin before
    // the function is called.
    void OnAddonPageFooterClick(std::function<rx::Observable<rx::Unit>()> prelude);
    bool IsSelectionPageCurrent() const;

    ShoppingCartOptions options_;
    // A SerialDisposable disposes the subscription it holds when it is given a new one, so an
    // earlier one cannot linger.
    rx::SerialDisposable titleSubscription_;
    rx::SerialDisposable enabledSubscription_;
    rx::SerialDisposable footerKeySubscription_;
    rx::SerialDisposable preludeSubscription_;
    rx::CompositeDisposable subscriptions_;
    // Declared last and so destroyed first: weak copies expire before the subscriptions and
    // controls above are torn down.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace varnholm
