/*
 * Binds the widgets of a scene to one store receipt and redraws them whenever Init is given
 * another. The receipt sits in receipt_, and storeOrder_ marks which part of its order is on
 * screen; ToGoPart compares the two to tell whether a to-go voucher is shown. Status updates,
 * countdowns and redemption go through that check again in their callbacks, since the receipt may
 * have changed meanwhile. A redemption goes from the button to a question to a request, and the
 * refreshed order comes back in through Init. The retry buttons of the two loading views reach
 * Init as well, by way of RefetchOrder.
 */
#pragma once

#include "shell/util/ObjectPooler.h"
#include "shopping/receipts/OrderSummaryView.h"
#include "ui/progress/ProgressView.h"

#include "platform/rx/Disposable.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"
#include "services/models/Order.h"
#include "services/storage/Service.h"
#include "shell/localisation/LocalizedTextLabel.h"
#include "shell/screens/Presenter.h"

#include <memory>

namespace varnholm::shopping {

/// The receipt of a click-and-collect, to-go or lounge order: the shop, the totals and the product
/// lines, and for a to-go voucher its validity, its status and its redemption at the counter with
/// the activation countdown that follows.
class StoreReceiptDetailsPresenter : public Presenter {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* voucherBackground MEMBER voucherBackground_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* normalBackground MEMBER normalBackground_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* shopNameTextHeader MEMBER shopNameTextHeader_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* totalPriceValueHeader MEMBER totalPriceValueHeader_ REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* locationLabelText MEMBER locationLabelText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* locationText MEMBER locationText_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* timeContainer MEMBER timeContainer_ REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* timeLabelText MEMBER timeLabelText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* timeText MEMBER timeText_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* validityLeftTimeContainer MEMBER validityLeftTimeContainer_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* validityLeftTimeText MEMBER validityLeftTimeText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* nameText MEMBER nameText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* orderNumberValue MEMBER orderNumberValue_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* statusValueContainer MEMBER statusValueContainer_ REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* statusValueText MEMBER statusValueText_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* redeemedTimestampContainer MEMBER redeemedTimestampContainer_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* redeemedTimestampValue MEMBER redeemedTimestampValue_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* redeemContentContainer MEMBER redeemContentContainer_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* redeemInfoContentContainer MEMBER redeemInfoContentContainer_ REQUIRED)
    Q_PROPERTY(
        varnholm::scene::SceneObject* redeemCountdownContentContainer MEMBER redeemCountdownContentContainer_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* redeemCountdownTimerText MEMBER redeemCountdownTimerText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* redeemButton MEMBER redeemButton_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* redeemProgressParent MEMBER redeemProgressParent_ REQUIRED)
    Q_PROPERTY(varnholm::shopping::OrderSummaryView* orderSummaryView MEMBER orderSummaryView_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* shopPicture MEMBER shopPicture_ REQUIRED)
    Q_PROPERTY(QString defaultPicture MEMBER defaultPicture_)
    Q_PROPERTY(varnholm::widgets::TextElement* shopNameText MEMBER shopNameText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* shopLocationText MEMBER shopLocationText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* shopOpeningHoursText MEMBER shopOpeningHoursText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* shopPhoneNumberText MEMBER shopPhoneNumberText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* openMapButton MEMBER openMapButton_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* receiptProgressParent MEMBER receiptProgressParent_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* contentView MEMBER contentView_ REQUIRED)
    Q_PROPERTY(varnholm::ObjectPooler* productPool MEMBER productPool_ REQUIRED)
    Q_PROPERTY(varnholm::ObjectPooler* loungeProductPool MEMBER loungeProductPool_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* loungeInstructionsContainer MEMBER loungeInstructionsContainer_ REQUIRED)

public:
    static constexpr const char* LocationLocalizedKey = "StoreReceiptDetails.Header.LocationLabel";
    // The to-go receipt uses this one on the same label as the location key. The lookup goes by
    // the string, which says PickupPlaceLabel, not by the name of the constant.
    static constexpr const char* PickupPointLocalizedKey = "StoreReceiptDetails.Header.PickupPlaceLabel";
    static constexpr const char* PickupTimeLocalizedKey = "StoreReceiptDetails.PickupTimeLabel";
    static constexpr const char* VisitTimeLocalizedKey = "StoreReceiptDetails.VisitTimeLabel";

    StoreReceiptDetailsPresenter();

    /// Shows a receipt: fetches the services, then fills the screen from the receipt's order.
    void Init(std::shared_ptr<Receipt> receipt, bool loadStoreImage, bool loadProductDetails);
    void Reset(bool resetStoreImage, bool resetProductInformation);
    void LoadReceiptProductItemViews(Service::StoreType type);
    // Works on the to-go part being shown; with any other receipt, or none, it logs an error and
    // changes nothing. It sends nothing to the backend.
    void UpdatePreOrderStatus(ToGoOrder::ToGoStatus newStatus);
    // Only asks the question; Redeem runs on a confirmed answer and checks the status again for
    // itself.
    void RedeemButtonPressed();
    /// Activates the to-go voucher at the counter; runs to its end even when the screen moves on.
    void Redeem();
    void MapButtonPressed();

    static QString TitleKeyFor(Receipt::ReceiptType type);
    static QString AnalyticsNameFor(Receipt::ReceiptType type);

    /// True when the receipt last filled in was a to-go receipt; the receipts list reads it.
    bool NeedsReload() const { return needsReload_; }
    // Reading the flag does not clear it, so it keeps its value until this setter or the next fill
    // changes it.
    void SetNeedsReload(bool value) { needsReload_ = value; }
    // The reference follows the member and shows another receipt after the next change; copy the
    // pointer to hold on to this one.
    const std::shared_ptr<Receipt>& GetReceipt() const { return receipt_; }
    std::optional<QString> AnalyticsName() const override;
    rx::Observable<TransitionArgs> TransitionOut() override;

protected:
    void OnCreated() override;
    void OnDestroying() override;

private:
    void FillFromServices(const std::vector<std::shared_ptr<Service>>& services, bool loadStoreImage,
                          bool loadProductDetails);
    void Populate(const ClickAndCollectOrder& part);
    void Populate(const LoungeOrder& part);
    // Takes a non-const part because it writes the status back. storeOrder_ must already point at
    // this part, since the status update and the countdowns find it through ToGoPart and not
    // through the argument.
    void Populate(ToGoOrder& part);
    // Each tick asks the order for the time left instead of counting ticks.
    void StartValidityCountdown();
    void ShowRedeemCountdownTimer();
    // With true, retries a redemption: drops the cached order, fetches it, shows it and redeems.
    // With false, retries loading the receipt: the cache is left alone, and the image and the
    // product details are loaded again.
    void RefetchOrder(bool thenRedeem);
    void ShowReceiptError();
    // Builds the view on the first call and may return null, so callers test the result.
    ProgressView* ReceiptProgress();
    ProgressView* RedeemProgress();
    // Null unless a to-go part is on screen. Ask again in every callback rather than keeping the
    // pointer, which belongs to the order of the current receipt.
    ToGoOrder* ToGoPart() const;

    // The pointers from here on are filled in through the properties above. All but defaultPicture
    // are REQUIRED, and the to-go code uses them without null tests.
    scene::SceneObject* voucherBackground_ = nullptr;
    scene::SceneObject* normalBackground_ = nullptr;
    widgets::TextElement* shopNameTextHeader_ = nullptr;
    widgets::TextElement* totalPriceValueHeader_ = nullptr;
    LocalizedTextLabel* locationLabelText_ = nullptr;
    widgets::TextElement* locationText_ = nullptr;
    scene::SceneObject* timeContainer_ = nullptr;
    LocalizedTextLabel* timeLabelText_ = nullptr;
    widgets::TextElement* timeText_ = nullptr;
    scene::SceneObject* validityLeftTimeContainer_ = nullptr;
    widgets::TextElement* validityLeftTimeText_ = nullptr;
    widgets::TextElement* nameText_ = nullptr;
    widgets::TextElement* orderNumberValue_ = nullptr;
    scene::SceneObject* statusValueContainer_ = nullptr;
    LocalizedTextLabel* statusValueText_ = nullptr;
    scene::SceneObject* redeemedTimestampContainer_ = nullptr;
    widgets::TextElement* redeemedTimestampValue_ = nullptr;
    // On for NONE, VALID and ACTIVATED. Of the two containers below, the info one goes with VALID
    // and the countdown one with ACTIVATED, not both at once.
    scene::SceneObject* redeemContentContainer_ = nullptr;
    scene::SceneObject* redeemInfoContentContainer_ = nullptr;
    scene::SceneObject* redeemCountdownContentContainer_ = nullptr;
    widgets::TextElement* redeemCountdownTimerText_ = nullptr;
    widgets::Button* redeemButton_ = nullptr;
    scene::SceneObject* redeemProgressParent_ = nullptr;
    OrderSummaryView* orderSummaryView_ = nullptr;
    widgets::Picture* shopPicture_ = nullptr;
    QString defaultPicture_;
    widgets::TextElement* shopNameText_ = nullptr;
    widgets::TextElement* shopLocationText_ = nullptr;
    widgets::TextElement* shopOpeningHoursText_ = nullptr;
    widgets::TextElement* shopPhoneNumberText_ = nullptr;
    widgets::Button* openMapButton_ = nullptr;
    scene::SceneObject* receiptProgressParent_ = nullptr;
    scene::SceneObject* contentView_ = nullptr;
    ObjectPooler* productPool_ = nullptr;
    ObjectPooler* loungeProductPool_ = nullptr;
    scene::SceneObject* loungeInstructionsContainer_ = nullptr;

    std::shared_ptr<Receipt> receipt_;
    // Does not own the part. It has to change together with receipt_, because ToGoPart accepts it
    // only when it equals the PreOrder of that receipt's order.
    const IStoreOrder* storeOrder_ = nullptr;
    std::shared_ptr<Service> shop_;
    bool needsReload_ = false;
    ProgressView* receiptProgress_ = nullptr;
    ProgressView* redeemProgress_ = nullptr;
    /// Requests for the receipt shown; another receipt drops their replies.
    rx::SerialDisposable services_;
    // Shared by both kinds of retry, so starting one drops the pending reply of the other.
    rx::SerialDisposable refetch_;
    rx::SerialDisposable lines_;
    rx::SerialDisposable download_;
    rx::SerialDisposable validityTimerStream_;
    rx::SerialDisposable redeemTimerStream_;
    /// Redemptions sent to the backend; they outlive the receipt they were sent for.
    rx::CompositeDisposable redemptions_;
    // Handed to both loading views together with retry callbacks that capture this.
    rx::CompositeDisposable life_;
};

}  // namespace varnholm::shopping
