/*
 * Shows one offer in full: its shop, coupon texts, first product, time left, terms of use and the
 * question whether the user is interested. Init fills the page from the offer, OnShown connects
 * the buttons, and OnCreated folds the terms and skips the question if it was answered before.
 * Work outside the page, such as stored flags, pictures and the map, goes through optional hooks
 * of ShoppingEnvironment, and a missing hook leaves its step out. A one-second timer keeps the
 * time left current until the offer expires, the page leaves or another offer is set.
 */
#include "shopping/offers/OfferDetailsPresenter.h"

#include "shopping/common/ShoppingEnvironment.h"
#include "shopping/receipts/ReceiptProductItemView.h"
#include "shopping/services/ServicePresenter.h"

#include "platform/layout/LayoutElement.h"
#include "platform/rx/Timer.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"
#include "shell/chrome/TitleBarOptions.h"
#include "shell/localisation/FormatManager.h"
#include "shell/localisation/LocalizationManager.h"
#include "shell/navigation/ViewManager.h"
#include "shell/util/ManagerRegistry.h"
#include "shell/util/RunningTweens.h"

namespace varnholm::shopping {

namespace {

using namespace std::chrono_literals;

// Without a localisation manager the key itself serves as the text.
QString Text(const QString& key) {
    const auto texts = LocalizationManager::Instance();
    return texts ? texts->Text(key) : key;
}

/// The unfolded part of the terms: its height in the coupon's column.
struct TermsHeight {
    scene::SceneObject* terms;
    // The preferred height comes first because the column's layout goes by it; the object's own
    // size serves when it has no layout element.
    double Get() const {
        const auto* element = terms->GetComponent<layout::LayoutElement>();
        return element ? element->PreferredHeight() : terms->SizeDelta().y();
    }
    // Writes the height to both places Get may read, so the two agree with or without a layout
    // element. The width is kept.
    void Set(double height) const {
        if (auto* element = terms->GetComponent<layout::LayoutElement>()) {
            element->SetPreferredHeight(height);
        }
        terms->SetSizeDelta({terms->SizeDelta().x(), height});
    }
};

}  // namespace

OfferDetailsPresenter::OfferDetailsPresenter() {
    auto options = std::make_shared<HiddenTitleBarWithDarkStatusBar>();
    options->TitleKey = QString();
    SetTitleBarOptions(options);
}

void OfferDetailsPresenter::OnCreated() {
    const auto& read = ShoppingEnvironment::Current().readFlag;
    if (read && read(QString::fromLatin1(UserInterestKey)).has_value()) {
        UserShowedInterest();  // answered before, either way
    }
    // The terms start folded; ShowTermsOfUse later grows them from 0 to termsOfUseHeight_.
    TermsHeight{termsOfUseContainer_}.Set(0);
}

void OfferDetailsPresenter::OnShown() {
    // A page can be shown more than once, and without this a tap would be handled once per
    // showing.
    taps_.Clear();
    closeButton_->Clicked().Subscribe(taps_, [](const rx::Unit&) {
        if (const auto navigation = ViewManager::Instance(); navigation && navigation->HomePresenterType()) {
            navigation->ReturnToPresenter(navigation->HomePresenterType());
        }
    });
    termsOfUseExpandButton_->Clicked().Subscribe(taps_, [this](const rx::Unit&) { ShowTermsOfUse(); });
    termsOfUseCollapseButton_->Clicked().Subscribe(taps_, [this](const rx::Unit&) { HideTermsOfUse(); });
    openShopButton_->Clicked().Subscribe(taps_, [this](const rx::Unit&) { OpenTheShopClicked(); });
    seeMapButton_->Clicked().Subscribe(taps_, [this](const rx::Unit&) { SeeMapClicked(); });
    showMeOnMapButton_->Clicked().Subscribe(taps_, [this](const rx::Unit&) { ShowMeOnMapClicked(); });
    interestedButton_->Clicked().Subscribe(taps_, [this](const rx::Unit&) { InterestedClicked(); });
    notInterestedButton_->Clicked().Subscribe(taps_, [this](const rx::Unit&) { NotInterestedClicked(); });
}

void OfferDetailsPresenter::Init(std::shared_ptr<TimeOffer> offer) {
    offer_ = std::move(offer);
    if (!offer_ || !offer_->Offer) {
        return;
    }
    // Set before InitShopInformation, which reads it, as do the shop and map buttons later.
    shop_ = offer_->Service;
    InitShopInformation(*offer_->Offer);
    InitCouponTexts();
    const std::vector<const IOrderDetails*> lines = offer_->Offer->OrderDetails();
    // Just the first order line counts: an offer whose first line has no product shows none, even
    // if a later line has one.
    const bool hasProduct = !lines.empty() && lines.front() && lines.front()->Product();
    productContainer_->SetActive(hasProduct);
    if (hasProduct) {
        // Both handlers are empty, so the product row is shown whatever its filling reports, and a
        // failure stays silent.
        productLine_.Set(product_->Init(lines.front()->Quantity(), lines.front()->Product(), offer_->Offer)
                             .Subscribe([](bool) {}, [](rx::Error) {}));
        product_->Object()->SetActive(true);
        openShopButton_->SetInteractable(true);
        seeMapButton_->SetInteractable(true);
    }
    if (const auto& publish = ShoppingEnvironment::Current().publishReceiptOpened) {
        publish();
    }
}

void OfferDetailsPresenter::InitShopInformation(const Offer& offer) {
    if (!shop_) {
        return;
    }
    const AirportService& about = shop_->UnderlyingService();
    // Chooses between two ways to present the shop. An offer with order lines, or without a
    // picture address, gets the plain label and location; one with no lines and a picture address
    // gets the tile. Two order lines plus a picture still give the plain form.
    if (!offer.orderDetails.empty() || offer.ServiceImageUrl.isEmpty()) {
        shopContainer_->SetActive(true);
        shopImageTile_->SetActive(false);
        shopLabel_->SetText(about.Name);
        shopLocation_->SetText(about.Location);
        dots_->SetActive(true);
        return;
    }
    dots_->SetActive(false);
    shopContainer_->SetActive(false);
    shopImageTile_->SetActive(false);
    shopNameOnTile_->SetText(about.Name);
    shopLocationOnTile_->SetText(about.Location);
    const auto& load = ShoppingEnvironment::Current().loadPicture;
    if (!load) {
        return;
    }
    // The tile shows once its picture is there; without one it stays hidden.
    download_.Set(load(offer.ServiceImageUrl)
                      .Subscribe(
                          [this](const std::optional<QImage>& image) {
                              if (image && !image->isNull()) {
                                  shopImage_->SetTexture(scene::Texture(*image));
                                  shopImageTile_->SetActive(true);
                              }
                          },
                          [](rx::Error) {}));
}

// Relies on Init having checked that offer_ and its Offer are set.
void OfferDetailsPresenter::InitCouponTexts() {
    const Offer& offer = *offer_->Offer;
    title_->SetText(offer.Title);
    const bool discount = !offer.VoucherDiscountText.isEmpty();
    // The two footers exclude each other: a discount text brings up the discount footer, and an
    // empty one the plain footer.
    footerContainer_->SetActive(!discount);
    discountFooterContainer_->SetActive(discount);
    discountText_->SetText(offer.VoucherDiscountText);
    // Stops the timer of the offer shown before, since the return below may leave this one without
    // a timer.
    validityTimerStream_.Set(rx::Disposable());
    // HasExpired has three answers: empty for an offer without an end, false while it still runs
    // and true once it is over. Having a value at all means there is an end to show.
    const bool expires = offer_->HasExpired(DeviceNow()).has_value();
    expirationContainer_->SetActive(expires);
    const auto navigation = ViewManager::Instance();
    if (!expires || !navigation) {
        return;
    }
    const auto write = [this] {
        const QDateTime now = DeviceNow();
        if (offer_->HasExpired(now).value_or(false)) {
            validityTimerStream_.Set(rx::Disposable());
            expirationValue_->SetText(Text(QStringLiteral("OfferDetails.Expired")));
            return;
        }
        expirationValue_->SetText(offer_->ExpirationTimeString(now).value_or(QString()));
    };
    // The timer first fires after a second, so the text is written once right away.
    write();
    // An offer found expired just now keeps its final text and needs no timer.
    if (!offer_->HasExpired(DeviceNow()).value_or(false)) {
        // The timer keeps its own copy of write, because the local one is gone when this method
        // returns.
        validityTimerStream_.Set(
            rx::Timer(navigation->GetClock(), 1s, 1s).Subscribe([write](std::int64_t) { write(); }));
    }
}

// Puts the map button in place of the two answers.
void OfferDetailsPresenter::UserShowedInterest() {
    interestedContainer_->SetActive(false);
    notInterestedContainer_->SetActive(false);
    showMeOnMapContainer_->SetActive(true);
}

void OfferDetailsPresenter::OpenTheShopClicked() {
    const auto navigation = ViewManager::Instance();
    // Without a shop or a navigation there is no page to open, and the tap does nothing.
    auto* page = navigation && shop_ ? navigation->GetPresenter<ServicePresenter>() : nullptr;
    if (page) {
        // Filled before it is added, so the page comes up with its shop already set.
        page->Init(shop_, false, false);
        navigation->AddContentPresenter(page, false);
    }
}

void OfferDetailsPresenter::ShowMeOnMapClicked() {
    if (const auto& show = ShoppingEnvironment::Current().showServiceOnMap; show && shop_) {
        show(shop_);
    }
}

void OfferDetailsPresenter::SeeMapClicked() {
    ShowMeOnMapClicked();
}

void OfferDetailsPresenter::InterestedClicked() {
    Answer(true);
}

void OfferDetailsPresenter::NotInterestedClicked() {
    Answer(false);
}

// Reports the answer and then stores it under the key that OnCreated reads. A no is stored as
// false, which still counts as answered, so the question does not come back on a new page.
void OfferDetailsPresenter::Answer(bool interested) {
    const ShoppingEnvironment& environment = ShoppingEnvironment::Current();
    if (environment.offerInterest) {
        environment.offerInterest(interested);
    }
    if (environment.writeFlag) {
        environment.writeFlag(QString::fromLatin1(UserInterestKey), interested);
    }
    // One answer is enough; the tapped button's animation puts the map button in their place.
    interestedButton_->SetInteractable(false);
    notInterestedButton_->SetInteractable(false);
}

// Swaps the two buttons at once and then unfolds the terms over 0.3 seconds, fast at first and
// slowing towards the end. Without a tween manager the full height is set in one step.
void OfferDetailsPresenter::ShowTermsOfUse() {
    const auto tweens = RunningTweens();
    const TermsHeight terms{termsOfUseContainer_};
    termsOfUseExpandButton_->Object()->SetActive(false);
    termsOfUseCollapseButton_->Object()->SetActive(true);
    if (!tweens) {
        terms.Set(termsOfUseHeight_);
        return;
    }
    // The lambdas copy terms, since they run after this method has returned. The copy holds just a
    // pointer to the scene object, so each step acts on the real container.
    auto open = tween::To<double>([terms] { return terms.Get(); }, [terms](const double& height) { terms.Set(height); },
                                  termsOfUseHeight_, tween::Seconds(0.3));
    open->SetEase(QEasingCurve::OutExpo);
    tweens->Play(open, tweens_);
}

// The reverse of ShowTermsOfUse, with the same duration and easing, ending at height 0.
void OfferDetailsPresenter::HideTermsOfUse() {
    const auto tweens = RunningTweens();
    const TermsHeight terms{termsOfUseContainer_};
    termsOfUseExpandButton_->Object()->SetActive(true);
    termsOfUseCollapseButton_->Object()->SetActive(false);
    if (!tweens) {
        terms.Set(0);
        return;
    }
    auto close = tween::To<double>([terms] { return terms.Get(); },
                                   [terms](const double& height) { terms.Set(height); }, 0.0, tween::Seconds(0.3));
    close->SetEase(QEasingCurve::OutExpo);
    tweens->Play(close, tweens_);
}

// Ends the time-left timer and nothing else; the other subscriptions last until OnDestroying.
void OfferDetailsPresenter::Reset() {
    validityTimerStream_.Set(rx::Disposable());
}

rx::Observable<TransitionArgs> OfferDetailsPresenter::TransitionOut() {
    // Stopped before the transition starts, so the text does not change while the page moves out.
    Reset();
    return Presenter::TransitionOut();
}

// A page taken off the back stack is destroyed, not kept for reuse.
void OfferDetailsPresenter::OnRemovedFromBackStack() {
    Reset();
    if (Object()) {
        Object()->Destroy();
    }
}

// The handlers and timer hold a bare pointer to this page. Disposing, unlike setting an empty
// subscription, also ends whatever would be set afterwards.
void OfferDetailsPresenter::OnDestroying() {
    validityTimerStream_.Dispose();
    download_.Dispose();
    productLine_.Dispose();
    taps_.Dispose();
    tweens_.Dispose();
}

}  // namespace varnholm::shopping
