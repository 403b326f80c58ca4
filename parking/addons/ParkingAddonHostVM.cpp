/*
 * Drives the add-on sheet: a stack of pages starting with the selection page, one shared title and
 * footer button that are rewired whenever the current page changes, and the cart's count and
 * total. Tapping a tile pushes an order page; its footer runs the page's own action and then goes
 * back, while the selection page's footer opens the checkout. The sheet closes with Ok after a
 * completed checkout, Cancel from the close button on the selection page, and Indeterminate from a
 * back press with no page left to return to.
 */
#include "parking/addons/ParkingAddonHostVM.h"

#include "account/cart/ShoppingCart.h"
#include "parking/carwash/ParkingCarWashPageViewModel.h"
#include "parking/common/ParkingEnvironment.h"
#include "parking/common/ParkingTexts.h"
#include "parking/premium/ParkingPremiumLanePageViewModel.h"
#include "platform/rx/DistinctUntilChanged.h"
#include "platform/rx/Return.h"
#include "services/models/CarWashOrder.h"
#include "services/models/PremiumLaneOrder.h"
#include "ui/styles/ButtonStyle.h"
#include "ui/styles/ButtonStylePresets.h"
#include "ui/styles/LabelStyle.h"

#include <QUrl>

namespace varnholm {
namespace {

// Returns the first product of type T in cart order, or null when there is no cart or no match.
// Later matches are ignored.
template <class T>
std::shared_ptr<IShoppingCartProduct> FirstInCart() {
    const auto cart = ShoppingCart::Instance();
    if (!cart) {
        return nullptr;
    }
    for (const auto& product : cart->Products()) {
        if (std::dynamic_pointer_cast<T>(product)) {
            return product;
        }
    }
    return nullptr;
}

std::shared_ptr<LabelControlViewModel> TitleText() {
    TitleLabelStyle style;
    style.TextKey = QStringLiteral("Addons.SelectionPage.Title");
    style.TextAlignment = TextAlignmentOptions::Midline;
    return std::make_shared<LabelControlViewModel>(style);
}

std::shared_ptr<IconButtonControlViewModel> CloseIcon() {
    IconButtonStyle style;
    style.IconPath = QStringLiteral("Images/Icons/icon_close_white@2x");
    auto button = std::make_shared<IconButtonControlViewModel>(style);
    button->BackgroundColor.SetValue(ColorName::MainText);
    button->VerticalAlignment().SetValue(VerticalAlignment::Center);
    return button;
}

}  // namespace

// The title bar and footer view models are built from members initialised before them, so those
// must stay declared earlier in the class.
ParkingAddonHostVM::ParkingAddonHostVM(ShoppingCartOptions options)
    : TitleTextVM(TitleText()),
      CloseButton(CloseIcon()),
      TitleBar(std::make_shared<TitleBarVM>(CloseButton, TitleTextVM, nullptr)),
      FooterButton(
          std::make_shared<ButtonControlViewModel>(FooterButtonStyle(QStringLiteral("Generic.Button.ProceedToCart")))),
      FooterButtonVM(std::make_shared<SideContentButtonVM>(FooterButton, ShoppingLeftRightFooter)),
      options_(std::move(options)) {
    // A liveness token: the callbacks hold it weakly and check it before using this, since buttons
    // and pages can outlive the sheet's view model.
    const std::weak_ptr<bool> alive = alive_;
    CloseButton->OnClickAction = [this, alive] {
        if (alive.lock()) {
            OnCloseClick();
        }
    };
    // Subscribed before the first Navigate below, so the selection page also gets its title and
    // footer wiring.
    CurrentPageViewModel().Subscribe(subscriptions_, [this](const PagePtr& page) {
        if (page) {
            OnCurrentViewModelChanged(page);
        }
    });
    if (const auto cart = ShoppingCart::Instance()) {
        cart->ProductCount.Subscribe(subscriptions_, [this](int) { UpdateShoppingLeftRight(); });
        cart->TotalPrice.Subscribe(subscriptions_, [this](Cents) { UpdateShoppingLeftRight(); });
    }
    Navigate(std::make_shared<ParkingAddonSelectionPageVM>(
        [this, alive] {
            if (alive.lock()) {
                NavigateToPremiumLane();
            }
        },
        [this, alive] {
            if (alive.lock()) {
                NavigateToCarWashLane();
            }
        }));
}

bool ParkingAddonHostVM::IsSelectionPageCurrent() const {
    return std::dynamic_pointer_cast<ParkingAddonSelectionPageVM>(CurrentPageViewModel().Value()) != nullptr;
}

void ParkingAddonHostVM::OnCurrentViewModelChanged(const std::shared_ptr<IParkingAddonPageVM>& page) {
    // Setting these three slots replaces the former page's subscriptions, so a page left behind no
    // longer drives the title or footer.
    titleSubscription_.Set(
        page->TitleKey().Subscribe([this](const QString& key) { TitleTextVM->TextKey().SetValue(key); }));
    enabledSubscription_.Set(
        (page->IsFooterButtonEnabled().AsObservable() | rx::DistinctUntilChanged()).Subscribe([this](bool enabled) {
            FooterButton->IsEnabled.SetValue(enabled);
        }));
    footerKeySubscription_.Set(
        page->FooterButtonTextKey().Subscribe([this](const QString& key) { FooterButton->TextKey().SetValue(key); }));
    const std::weak_ptr<bool> alive = alive_;
    if (std::dynamic_pointer_cast<ParkingAddonSelectionPageVM>(page)) {
        ShoppingLeftRightFooter->LeftEnabled.SetValue(true);
        ShoppingLeftRightFooter->RightEnabled.SetValue(true);
        // No prelude is needed, as the click handler opens the cart while the selection page is
        // current.
        FooterButton->OnClickAction = [this, alive] {
            if (alive.lock()) {
                OnAddonPageFooterClick({});
            }
        };
    } else {
        // Held weakly, because the footer button outlives the page; once the page is gone, Never
        // yields nothing and no navigation follows.
        const std::weak_ptr<IParkingAddonPageVM> weakPage = page;
        FooterButton->OnClickAction = [this, alive, weakPage] {
            if (!alive.lock()) {
                return;
            }
            OnAddonPageFooterClick([weakPage] {
                const auto current = weakPage.lock();
                return current ? current->FooterButtonClicked() : rx::Never<rx::Unit>();
            });
        };
        FooterButton->OnDisabledClickAction = [weakPage] {
            if (const auto current = weakPage.lock()) {
                (void)current->DisabledFooterButtonClicked();
            }
        };
    }
    if (const auto& screenView = parking::ParkingEnvironment::Current().screenView; screenView) {
        screenView(page->AnalyticsName().value_or(QString()));
    }
}

void ParkingAddonHostVM::OnAddonPageFooterClick(std::function<rx::Observable<rx::Unit>()> prelude) {
    ClearRightContent();
    if (IsSelectionPageCurrent()) {
        ShowShoppingCart();
        return;
    }
    if (!prelude) {
        NavigateBack();
        return;
    }
    const std::weak_ptr<bool> alive = alive_;
    // Goes back only after the page's action yields; if it fails, the empty error handler leaves
    // the user on the page.
    preludeSubscription_.Set(prelude().Subscribe(
        [this, alive](const rx::Unit&) {
            if (alive.lock()) {
                NavigateBack();
            }
        },
        [](rx::Error) {}));
}

void ParkingAddonHostVM::ShowShoppingCart() {
    if (options_.OnShoppingCartOpened) {
        const auto opened = options_.OnShoppingCartOpened;
        opened();
    }
    const QString terms = ParkingTexts::Text(QStringLiteral("Parking.TermsOfUse.Url"));
    const QUrl url(terms);
    const auto& openCheckout = parking::ParkingEnvironment::Current().openCheckout;
    if (!openCheckout) {
        return;
    }
    // Only an absolute address is passed on: a text such as terms.html parses as a relative URL
    // and becomes an empty string.
    const auto result =
        openCheckout(QStringLiteral("ShoppingCart.Title"), url.isValid() && !url.isRelative() ? terms : QString(),
                     options_.SelectedPaymentCard);
    if (!result) {
        return;
    }
    const std::weak_ptr<bool> alive = alive_;
    result->AsClosing([this, alive](const PopupResult& closed) {
        // Other results leave the sheet open, so the user returns to the add-ons after cancelling.
        if (alive.lock() && closed == PopupResult::Ok) {
            Close(PopupResult::Ok);
        }
    });
}

void ParkingAddonHostVM::NavigateToPremiumLane() {
    // Hides the count and total on the order page; they come back when the selection page is
    // current again.
    ShoppingLeftRightFooter->LeftEnabled.SetValue(false);
    ShoppingLeftRightFooter->RightEnabled.SetValue(false);
    Navigate(std::make_shared<ParkingPremiumLanePageViewModel>(FirstInCart<PremiumLaneOrder>()));
}

void ParkingAddonHostVM::NavigateToCarWashLane() {
    ShoppingLeftRightFooter->LeftEnabled.SetValue(false);
    ShoppingLeftRightFooter->RightEnabled.SetValue(false);
    // The page gets the title bar's right slot itself, to place its information button there; the
    // close, back and footer handlers clear it.
    Navigate(std::make_shared<ParkingCarWashPageViewModel>(FirstInCart<CarWashOrder>(), TitleBar->RightContent));
}

// On an order page the close button acts as back; only on the selection page does it close the
// sheet.
void ParkingAddonHostVM::OnCloseClick() {
    ClearRightContent();
    if (IsSelectionPageCurrent()) {
        Close(PopupResult::Cancel);
    } else {
        NavigateBack();
    }
}

void ParkingAddonHostVM::OnBackPressed() {
    ClearRightContent();
    if (!NavigateBack()) {
        Close(PopupResult::Indeterminate);
    }
}

void ParkingAddonHostVM::ClearRightContent() {
    TitleBar->RightContent.SetValue(nullptr);
}

void ParkingAddonHostVM::UpdateShoppingLeftRight() {
    const auto cart = ShoppingCart::Instance();
    // Without a cart the count and total are 0. Counts of 0 and 1 use the singular text, 2 or more
    // the plural.
    const int count = cart ? cart->ProductCount.Value() : 0;
    ShoppingLeftRightFooter->LeftAmountText.SetValue(QString::number(count));
    ShoppingLeftRightFooter->LeftTypeText.SetValue(
        ParkingTexts::Text(count > 1 ? QStringLiteral("Shopping.Items") : QStringLiteral("Shopping.Item")));
    ShoppingLeftRightFooter->PriceText.SetValue(ParkingTexts::Price(cart ? cart->TotalPrice.Value() : 0, false));
}

void ParkingAddonHostVM::OnOpened() {
    // Opens the checkout from the sheet, whose selection page stays current beneath it.
    if (options_.ImmediatelyShowShoppingCart) {
        ShowShoppingCart();
    }
}

}  // namespace varnholm
