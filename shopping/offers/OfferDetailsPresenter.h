/*
 * Holds the state and scene wiring of the screen that shows one offer. The scene's objects arrive
 * through the Qt properties, each backed by a plain pointer that starts null, and the offer itself
 * comes in through Init. From then on the screen lives on subscriptions, grouped by how long they
 * should last: the countdown, the picture download and the product line each have a slot of their
 * own, while taps and tweens are collected in two groups. Reset ends the countdown, and hiding the
 * screen drops the taps.
 */
#pragma once

#include "shopping/offers/TimeOffer.h"
#include "shopping/receipts/ReceiptProductItemView.h"

#include "platform/rx/Disposable.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"
#include "shell/screens/Presenter.h"

#include <memory>

namespace varnholm::shopping {

/// The offer screen: the shop, the offered product or the discount, the time left, the terms of
/// use that fold open, and the links to the shop and the map. The traveller's answer to whether
/// offers interest them is kept in the user file; once given, the map button takes the answers'
/// place (the answer buttons' own `OfferLikeButton` animates the change).
class OfferDetailsPresenter : public Presenter, public IBackStackLifecycleListener {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::TextElement* title MEMBER title_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* closeButton MEMBER closeButton_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* shopContainer MEMBER shopContainer_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* shopLabel MEMBER shopLabel_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* shopLocation MEMBER shopLocation_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* shopImageTile MEMBER shopImageTile_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* shopImage MEMBER shopImage_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* shopNameOnTile MEMBER shopNameOnTile_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* shopLocationOnTile MEMBER shopLocationOnTile_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* dots MEMBER dots_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* openShopButton MEMBER openShopButton_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* seeMapButton MEMBER seeMapButton_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* productContainer MEMBER productContainer_ REQUIRED)
    Q_PROPERTY(varnholm::shopping::ReceiptProductItemView* product MEMBER product_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* expirationContainer MEMBER expirationContainer_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* expirationValue MEMBER expirationValue_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* footerContainer MEMBER footerContainer_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* discountFooterContainer MEMBER discountFooterContainer_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* discountText MEMBER discountText_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* interestedContainer MEMBER interestedContainer_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* notInterestedContainer MEMBER notInterestedContainer_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* interestedButton MEMBER interestedButton_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* notInterestedButton MEMBER notInterestedButton_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* showMeOnMapContainer MEMBER showMeOnMapContainer_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* showMeOnMapButton MEMBER showMeOnMapButton_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* termsOfUseContainer MEMBER termsOfUseContainer_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* termsOfUseExpandButton MEMBER termsOfUseExpandButton_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* termsOfUseCollapseButton MEMBER termsOfUseCollapseButton_ REQUIRED)
    Q_PROPERTY(double termsOfUseHeight MEMBER termsOfUseHeight_)

public:
    static constexpr const char* UserInterestKey = "OfferUserInterest";

    OfferDetailsPresenter();

    /// Fills the screen from an offer and starts its expiry countdown.
    void Init(std::shared_ptr<TimeOffer> offer);
    void UserShowedInterest();
    void OpenTheShopClicked();
    void ShowMeOnMapClicked();
    void SeeMapClicked();
    void InterestedClicked();
    void NotInterestedClicked();
    void ShowTermsOfUse();
    void HideTermsOfUse();
    /// Stops the expiry countdown.
    void Reset();

    // A fixed name, so different offers are counted as one screen; the product page, by contrast,
    // puts the product's name into its own.
    std::optional<QString> AnalyticsName() const override { return QStringLiteral("Offer details"); }
    rx::Observable<TransitionArgs> TransitionOut() override;
    void OnRemovedFromBackStack() override;

protected:
    void OnCreated() override;
    void OnShown() override;
    // Clear ends the subscriptions but leaves the group usable, where Dispose would close it for
    // good. Whatever is put into taps_ therefore lasts until the next hide and has to be
    // subscribed again when the screen is shown again.
    void OnHidden() override { taps_.Clear(); }
    void OnDestroying() override;

private:
    // Takes the offer by reference, so the pointer in TimeOffer, which may be empty, has to be
    // tested before the call.
    void InitShopInformation(const Offer& offer);
    void InitCouponTexts();
    void Answer(bool interested);

    // The pointers below mirror the property list above, and the MEMBER names tie the two
    // together: a new element needs a line in both places. They are null until the properties are
    // set, so the constructor must not use them.
    widgets::TextElement* title_ = nullptr;
    widgets::Button* closeButton_ = nullptr;
    scene::SceneObject* shopContainer_ = nullptr;
    widgets::TextElement* shopLabel_ = nullptr;
    widgets::TextElement* shopLocation_ = nullptr;
    scene::SceneObject* shopImageTile_ = nullptr;
    widgets::Picture* shopImage_ = nullptr;
    widgets::TextElement* shopNameOnTile_ = nullptr;
    widgets::TextElement* shopLocationOnTile_ = nullptr;
    scene::SceneObject* dots_ = nullptr;
    widgets::Button* openShopButton_ = nullptr;
    widgets::Button* seeMapButton_ = nullptr;
    scene::SceneObject* productContainer_ = nullptr;
    ReceiptProductItemView* product_ = nullptr;
    scene::SceneObject* expirationContainer_ = nullptr;
    widgets::TextElement* expirationValue_ = nullptr;
    scene::SceneObject* footerContainer_ = nullptr;
    scene::SceneObject* discountFooterContainer_ = nullptr;
    widgets::TextElement* discountText_ = nullptr;
    scene::SceneObject* interestedContainer_ = nullptr;
    scene::SceneObject* notInterestedContainer_ = nullptr;
    widgets::Button* interestedButton_ = nullptr;
    widgets::Button* notInterestedButton_ = nullptr;
    scene::SceneObject* showMeOnMapContainer_ = nullptr;
    widgets::Button* showMeOnMapButton_ = nullptr;
    scene::SceneObject* termsOfUseContainer_ = nullptr;
    widgets::Button* termsOfUseExpandButton_ = nullptr;
    widgets::Button* termsOfUseCollapseButton_ = nullptr;
    // The one property that is not REQUIRED: 160 stands when the scene gives no value.
    double termsOfUseHeight_ = 160;

    // Shared ownership keeps the offer alive while the screen holds it, even if its other holders
    // let it go. Empty until an offer is given.
    std::shared_ptr<TimeOffer> offer_;
    std::shared_ptr<Service> shop_;
    // A serial slot holds one subscription at a time, and putting a new one in ends the one
    // before. Two countdowns can't write to the same text when another offer is shown.
    rx::SerialDisposable validityTimerStream_;
    // The same replacing rule keeps an earlier offer's late picture from landing on a later offer.
    rx::SerialDisposable download_;
    rx::SerialDisposable productLine_;
    rx::CompositeDisposable taps_;
    // Kept apart from taps_, so that the Clear in OnHidden doesn't cut off running animations.
    rx::CompositeDisposable tweens_;
};

}  // namespace varnholm::shopping
