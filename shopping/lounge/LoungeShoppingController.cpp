/*
 * Runs the lounge panel from loading a lounge to checkout. Init takes a service and
 * LoadStoreInformation hides the day and product parts until the reply reaches ShowStore, which
 * sets up the chooser for day and time. A complete choice goes to OnVisitChosen, which sets
 * slots_, shared with the product list, and writes the visit's start and end to the ShoppingCart.
 * The product list's total and count flow back into the footer, whose button fills the cart and
 * moves on to checkout or login.
 */
#include "shopping/lounge/LoungeShoppingController.h"

#include "shopping/common/ShoppingEnvironment.h"
#include "shopping/lounge/LoungeItemView.h"
#include "ui/progress/LoadingView.h"

#include "account/cart/ShoppingCart.h"
#include "platform/rx/CombineLatest.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Templates.h"
#include "platform/text/Format.h"
#include "services/time/TimeManager.h"
#include "shell/localisation/FormatManager.h"
#include "shell/localisation/LocalizationManager.h"
#include "shell/util/Debug.h"
#include "ui/styles/ButtonStylePresets.h"

#include <stdexcept>

namespace varnholm::shopping {

namespace {

// Without a localisation manager the key itself is shown.
QString Text(const QString& key) {
    const auto texts = LocalizationManager::Instance();
    return texts ? texts->Text(key) : key;
}

/// The places of a day, or 0 for a day the lounge does not offer.
int PlacesOn(const LoungeStore& store, const QDate& day) {
    try {
        // The day is looked up as its own midnight in UTC, with no conversion that could move it
        // to a neighbouring date.
        return store.GetBookableSlotsCount(QDateTime(day, QTime(0, 0), Qt::UTC));
    } catch (const std::out_of_range&) {
        return 0;
    }
}

}  // namespace

void LoungeShoppingController::OnCreated() {
    // The button and the footer texts have to exist before the subscriptions below, whose
    // callbacks write to them.
    nextButton_ = std::make_shared<ButtonControlViewModel>(
        FooterButtonStyle(QStringLiteral("Generic.Button.Next"), [this] { OnFooterClicked(); }));
    footerSides_ = std::make_shared<ShoppingLeftRightFooterVM>(true, true);
    footerModel_ = std::make_shared<SideContentButtonVM>(nextButton_, footerSides_);
    footer_->SetViewModel(footerModel_);
    productList_->SetAvailableSlots(slots_);

    productList_->ProductTotalObservable().Subscribe(life_, [this](Cents total) {
        const auto formats = FormatManager::Instance();
        // Without a format manager the plain number of cents is shown, so 1250 appears as "1250".
        footerSides_->PriceText.SetValue(formats ? formats->GetPriceString(total, true) : QString::number(total));
        nextButton_->IsEnabled.SetValue(total > 0);
    });
    productList_->ProductCountObservable().Subscribe(life_, [this](int count) {
        footerSides_->LeftAmountText.SetValue(QString::number(count));
        // Only 1 takes the singular; 0 and 2 both take the plural.
        footerSides_->LeftTypeText.SetValue(Text(count == 1 ? QStringLiteral("Lounge.GuestCount.Singular")
                                                            : QStringLiteral("Lounge.GuestCount.Plural")));
    });
}

void LoungeShoppingController::Init(std::shared_ptr<Service> service,
                                    std::shared_ptr<PaymentCardControlVM> selectedCard) {
    // A call with a card only goes on to checkout with it. The panel stays as it is, and a
    // traveller who is not logged in is not sent to the login.
    if (selectedCard) {
        GoToNextScreen(false, selectedCard);
        return;
    }
    // Two null ids do not count as the same lounge, so a service without an id is loaded afresh.
    if (service && service_ && !service->Id().isNull() && service->Id() == service_->Id()) {
        return;  // coming back to the same lounge keeps the day, the time and the guests
    }
    service_ = std::move(service);
    if (!service_) {
        return;
    }
    // A missing store, or one of another type, gives null here; the description is then empty and
    // the offerings are hidden.
    const auto lounge = std::dynamic_pointer_cast<LoungeStore>(service_->Store().Value());
    descriptionText_->SetText(lounge ? lounge->description : QString());
    ShowOfferings(lounge.get());
    productList_->Init(service_);
    LoadStoreInformation();
}

void LoungeShoppingController::ShowOfferings(const LoungeStore* store) {
    // The former lounge's tiles go back to the pool even when this one has nothing to show.
    offeringPool_->Reset<LoungeItemView>();
    const bool any = store && !store->offerings.empty();
    offeringsContainer_->SetActive(any);
    if (!any) {
        return;
    }
    for (const auto& offering : store->offerings) {
        // A null offering is skipped before a tile is taken from the pool for it.
        LoungeItemView* tile = offering ? offeringPool_->GetNextObject<LoungeItemView>() : nullptr;
        if (tile) {
            tile->Init(*offering);
            tile->Object()->SetActive(true);
        }
    }
}

// Runs for a new lounge and again from the retry button.
void LoungeShoppingController::LoadStoreInformation() {
    visitDateContainer_->SetActive(false);
    productContainer_->SetActive(false);
    remainingPlacesText_->Object()->SetActive(false);
    // The old chooser is cut off before the places go to 0, so a late choice on it cannot raise
    // them again.
    choice_.Set(rx::Disposable());
    // No guest can be added to a lounge until a day and a time of its own are chosen.
    slots_->Set(0);
    if (ProgressView* progress = GetProgressView()) {
        progress->ShowProgressAnimation();
    }
    if (!service_) {
        return;
    }
    // A newer load, or another lounge, drops the reply of this one.
    storeLoad_.Set(service_->UpdateStoreObservable().Subscribe(
        [this](const std::shared_ptr<IStore>& store) {
            const auto lounge = std::dynamic_pointer_cast<LoungeStore>(store);
            // A reply that is not a lounge is treated like a failed load and offers the retry.
            if (!lounge) {
                if (ProgressView* progress = GetProgressView()) {
                    progress->ShowErrorView();
                }
                return;
            }
            ShowStore(lounge);
        },
        [this](const rx::Error&) {
            if (ProgressView* progress = GetProgressView()) {
                progress->ShowErrorView();
            }
        }));
}

void LoungeShoppingController::ShowStore(const std::shared_ptr<LoungeStore>& store) {
    // The window runs from the opening on the first bookable day to the closing on the last: days
    // from 1 to 30 June give the opening of the 1st and the closing of the 30th. A missing time
    // goes in as a null QDateTime.
    const std::optional<QDateTime> firstOpening = store->GetOpeningTime(store->FirstBookableDate());
    const std::optional<QDateTime> lastClosing = store->GetClosingTime(store->LastBookableDate());
    const VisitWindow window{firstOpening.value_or(QDateTime()), lastClosing.value_or(QDateTime())};
    if (!window.IsValid()) {
        Debug::LogErrorFormat(
            QStringLiteral("LoungeShoppingController LoadStoreInformation: No bookable window for {0}"),
            {service_->Id()});
        if (ProgressView* progress = GetProgressView()) {
            progress->ShowErrorView();
        }
        return;
    }
    const auto cart = ShoppingCart::Instance();
    // Loading the same lounge again, as a retry does, leaves the times in the cart alone. The id
    // is stored only when there is a cart to write to.
    if (cart && windowLoungeId_ != service_->Id()) {
        // Each lounge starts from its own opening hours, never from another lounge's choice.
        windowLoungeId_ = service_->Id();
        cart->StartTime.SetValue(*firstOpening);
        // The cart starts with the first day alone, not the whole window; if that day has no
        // closing time, the end equals the start.
        cart->EndTime.SetValue(store->GetClosingTime(store->FirstBookableDate()).value_or(*firstOpening));
    }
    // Set before the subscription below, because a choice that is reported at once already reads
    // store_ in OnVisitChosen.
    store_ = store;
    chooser_ = std::make_shared<VisitDateControlVM>(window.first, window.last);
    choice_.Set((rx::CombineLatest(chooser_->VisitDate.AsObservable(), chooser_->VisitTime.AsObservable()))
                    .Subscribe([this](const std::tuple<std::optional<QDate>, std::optional<QTime>>& choice) {
                        const auto& [date, time] = choice;
                        // A day without a time, or a time without a day, changes nothing. Once
                        // both are set, a change to either one runs OnVisitChosen again.
                        if (date && time) {
                            OnVisitChosen(*date, *time);
                        }
                    }));
    visitDateHost_->SetViewModel(chooser_);
    if (ProgressView* progress = GetProgressView()) {
        progress->Hide();
    }
    visitDateContainer_->SetActive(true);
    productContainer_->SetActive(true);
}

void LoungeShoppingController::OnVisitChosen(const QDate& date, const QTime& time) {
    // The places depend on the day alone; the time matters only for the cart below.
    const int places = store_ ? PlacesOn(*store_, date) : 0;
    slots_->Set(places);
    remainingPlacesText_->SetText(
        text::Format(QStringLiteral("{0} {1}"), places, Text(QStringLiteral("Lounges.RemainingSlotsSuffix"))));
    remainingPlacesText_->Object()->SetActive(true);
    if (const auto cart = ShoppingCart::Instance()) {
        // The choice is in local time while the cart gets UTC. The end is counted from the
        // converted start, so a clock change during the visit does not alter its length.
        const QDateTime start = TimeManager::VarnholmTimeToUTC(QDateTime(date, time));
        cart->StartTime.SetValue(start);
        cart->EndTime.SetValue(start.addSecs(std::chrono::seconds(kVisitLength).count()));
    }
}

void LoungeShoppingController::OnFooterClicked() {
    // The cart is filled first, so that a checkout opened by the next call already finds the
    // products in it.
    productList_->AddProductsToShoppingCart();
    GoToNextScreen(true, nullptr);
}

void LoungeShoppingController::GoToNextScreen(bool loginIfNeeded,
                                              const std::shared_ptr<PaymentCardControlVM>& selectedCard) {
    const ShoppingEnvironment& environment = ShoppingEnvironment::Current();
    // A missing isLoggedIn hook counts as logged out, which leads to the login page only if
    // loginIfNeeded is true.
    if (environment.isLoggedIn && environment.isLoggedIn()) {
        if (environment.openLoungeCheckout) {
            environment.openLoungeCheckout(QStringLiteral("ShoppingCart.Title"),
                                           Text(QStringLiteral("Shopping.TermsOfUse.Url")), selectedCard);
        }
    } else if (loginIfNeeded && environment.openLoginForStorePage) {
        environment.openLoginForStorePage();
    }
}

// Empty disposables end the load and the choice but leave the panel usable. Dropping service_ also
// makes Init load the same lounge again, as its check for an unchanged id needs a stored service.
void LoungeShoppingController::Reset() {
    storeLoad_.Set(rx::Disposable());
    choice_.Set(rx::Disposable());
    service_.reset();
    store_.reset();
    slots_->Set(0);
}

ProgressView* LoungeShoppingController::GetProgressView() {
    // Made on first use and kept for later loads; the retry button calls LoadStoreInformation.
    if (!progressView_) {
        progressView_ = MakeLoadingView(
            progressParent_, ColorName::QuendraMain,
            {QStringLiteral("Service.Products.Loading"),
             QStringLiteral("Service.ProductsInformationProgressView.Error"),
             QStringLiteral("Service.ProductsInformationProgressView.RetryButton.Text")},
            [this] { LoadStoreInformation(); }, life_, QStringLiteral("LoungeShoppingController"));
    }
    return progressView_;
}

// The callbacks of all three capture this controller, so they have to end before it is gone.
void LoungeShoppingController::OnDestroying() {
    storeLoad_.Dispose();
    choice_.Dispose();
    life_.Dispose();
}

}  // namespace varnholm::shopping
