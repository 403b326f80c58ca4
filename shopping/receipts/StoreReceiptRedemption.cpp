// The to-go half of the store receipt: the voucher's status, its countdowns and its redemption.
#include "shopping/receipts/StoreReceiptDetailsPresenter.h"

#include "shopping/common/ShoppingEnvironment.h"
#include "ui/progress/LoadingView.h"

#include "platform/rx/FlatMap.h"
#include "platform/rx/Throw.h"
#include "platform/rx/Timer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Templates.h"
#include "platform/text/Format.h"
#include "services/http/HTTPUtils.h"
#include "services/http/HttpRequestException.h"
#include "services/session/ErrorText.h"
#include "shell/navigation/ViewManager.h"
#include "shell/popups/OverlayManager.h"
#include "shell/util/Debug.h"
#include "ui/popups/MultiChoicePopupVM.h"
#include "ui/styles/ColorDefinitions.h"

namespace varnholm::shopping {

namespace {

using namespace std::chrono_literals;

QString StatusName(ToGoOrder::ToGoStatus status) {
    // There is no default case, so a compiler can warn when a new status is not listed. A value
    // outside the five names falls through to its number: 42 would be logged as "42".
    switch (status) {
    case ToGoOrder::ToGoStatus::NONE: return QStringLiteral("NONE");
    case ToGoOrder::ToGoStatus::VALID: return QStringLiteral("VALID");
    case ToGoOrder::ToGoStatus::EXPIRED: return QStringLiteral("EXPIRED");
    case ToGoOrder::ToGoStatus::ACTIVATED: return QStringLiteral("ACTIVATED");
    case ToGoOrder::ToGoStatus::REDEEMED: return QStringLiteral("REDEEMED");
    }
    return QString::number(static_cast<int>(status));
}

/// The to-go part when it may be redeemed now; otherwise null, with a log line: `wrongStatus` with
/// the status in place of {0} when the status is not the valid one.
ToGoOrder* Redeemable(ToGoOrder* part, const QString& wrongStatus) {
    if (!part) {
        Debug::LogError(QStringLiteral("StoreReceiptDetailsPresenter: Trying to redeem non preorder receipt"));
        return nullptr;
    }
    // Only VALID passes. An ACTIVATED voucher is refused here, which keeps a second press or a
    // retry from sending the same redemption again.
    if (part->Status() != ToGoOrder::ToGoStatus::VALID) {
        Debug::LogErrorFormat(wrongStatus, {StatusName(part->Status())});
        return nullptr;
    }
    return part;
}

/// The receipt of the same kind in a fetched order, else its first.
std::shared_ptr<Receipt> SameKindReceipt(const std::shared_ptr<Order>& order, Receipt::ReceiptType type) {
    const auto receipts = order->Receipts();
    for (const auto& receipt : receipts) {
        if (receipt->Type == type) {
            return receipt;
        }
    }
    // The fallback covers an order that no longer has a receipt of this kind. The empty test must
    // come first, as front() on an empty container is undefined.
    return receipts.empty() ? nullptr : receipts.front();
}

}  // namespace

ToGoOrder* StoreReceiptDetailsPresenter::ToGoPart() const {
    // storeOrder_ is only compared, and the result is taken from receipt_, which gives a non-const
    // pointer without a cast. When storeOrder_ points at another part of the order, such as a
    // lounge order, the addresses differ and the result is null.
    return receipt_ && storeOrder_ && storeOrder_ == receipt_->Order->PreOrder.get() ? receipt_->Order->PreOrder.get()
                                                                                     : nullptr;
}

// Sets every container on each call, so nothing stays visible from the voucher shown before. VALID
// shows the validity time and the redeem info; ACTIVATED hides both, and the countdown is switched
// on further down; EXPIRED and REDEEMED leave all four off.
void StoreReceiptDetailsPresenter::Populate(ToGoOrder& part) {
    using Status = ToGoOrder::ToGoStatus;
    locationLabelText_->SetLocalizedKey(QString::fromLatin1(PickupPointLocalizedKey));
    const Status status = part.Status();
    validityLeftTimeContainer_->SetActive(status == Status::VALID);
    redeemContentContainer_->SetActive(status == Status::NONE || status == Status::VALID ||
                                       status == Status::ACTIVATED);
    redeemInfoContentContainer_->SetActive(status == Status::VALID);
    redeemCountdownContentContainer_->SetActive(false);
    validityLeftTimeText_->SetText(part.ValidityTimeLeftString());
    // Must come before the countdowns. An ACTIVATED voucher whose time is already up becomes
    // REDEEMED inside ShowRedeemCountdownTimer, and a later call with the old status would undo
    // that.
    UpdatePreOrderStatus(status);
    if (status == Status::VALID) {
        StartValidityCountdown();
    } else if (status == Status::ACTIVATED) {
        ShowRedeemCountdownTimer();
    }
}

void StoreReceiptDetailsPresenter::StartValidityCountdown() {
    const auto navigation = ViewManager::Instance();
    if (!navigation) {
        return;
    }
    // The first tick comes after one second, so Populate sets the first text itself. Setting the
    // stream ends any earlier countdown, which leaves at most one running.
    validityTimerStream_.Set(rx::Timer(navigation->GetClock(), 1s, 1s).Subscribe([this](std::int64_t) {
        ToGoOrder* part = ToGoPart();
        // The part is looked up on each tick because another receipt may have replaced it. Running
        // out only stops the ticking; the status is not touched.
        if (!part || part->ValidityTimeLeft() <= 0) {
            validityTimerStream_.Set(rx::Disposable());  // the last tick's text stays
            return;
        }
        validityLeftTimeText_->SetText(part->ValidityTimeLeftString());
    }));
}

void StoreReceiptDetailsPresenter::ShowRedeemCountdownTimer() {
    ToGoOrder* part = ToGoPart();
    if (!part) {
        Debug::LogError(QStringLiteral("StoreReceiptDetailsPresenter: Trying to redeem non preorder receipt"));
        return;
    }
    // Tests the member instead of calling RedeemProgress, which would build a view just to hide
    // it.
    if (redeemProgress_) {
        redeemProgress_->Hide();
    }
    redeemCountdownContentContainer_->SetActive(true);
    redeemInfoContentContainer_->SetActive(false);
    redeemCountdownTimerText_->SetText(part->ActivationTimeLeftString());
    // Closes the voucher only when a to-go part is still shown, its time is up and its status is
    // ACTIVATED or REDEEMED. With time left, or with another kind of receipt on screen, it does
    // nothing. REDEEMED is accepted too, so running it twice gives the same result.
    const auto finish = [this] {
        ToGoOrder* shown = ToGoPart();
        const ToGoOrder::ToGoStatus status = shown ? shown->Status() : ToGoOrder::ToGoStatus::NONE;
        if (shown && shown->ActivationTimeLeft() <= 0 &&
            (status == ToGoOrder::ToGoStatus::ACTIVATED || status == ToGoOrder::ToGoStatus::REDEEMED)) {
            UpdatePreOrderStatus(ToGoOrder::ToGoStatus::REDEEMED);
            redeemCountdownContentContainer_->SetActive(false);
            redeemInfoContentContainer_->SetActive(false);
            redeemContentContainer_->SetActive(false);
        }
    };
    const auto navigation = ViewManager::Instance();
    // A voucher opened after its activation ran out is closed at once, without waiting a second
    // for the first tick.
    if (!navigation || part->ActivationTimeLeft() <= 0) {
        finish();
        return;
    }
    redeemTimerStream_.Set(rx::Timer(navigation->GetClock(), 1s, 1s).Subscribe([this, finish](std::int64_t) {
        ToGoOrder* shown = ToGoPart();
        if (shown && shown->ActivationTimeLeft() > 0) {
            redeemCountdownTimerText_->SetText(shown->ActivationTimeLeftString());
            return;
        }
        // Reached when the time is up or the to-go part is gone. The ticking ends in both cases,
        // and finish tells them apart. With 1 left at one tick the text is updated; with 0 at the
        // next the voucher is closed.
        redeemTimerStream_.Set(rx::Disposable());
        finish();
    }));
}

void StoreReceiptDetailsPresenter::UpdatePreOrderStatus(ToGoOrder::ToGoStatus newStatus) {
    ToGoOrder* part = ToGoPart();
    if (!part) {
        Debug::LogError(
            QStringLiteral("StoreReceiptDetailsPresenter: Trying to update preorder status non preorder receipt"));
        return;
    }
    part->SetStatus(newStatus);  // the cached order learns it too
    // Read after SetStatus so that the text and the colour belong to the new status.
    const ToGoOrder::PreOrderStatusTextDetails& details = part->StatusTextDetails();
    statusValueContainer_->SetActive(true);
    statusValueText_->SetLocalizedKey(details.localizationKey);
    // The label may have no text object; the key is set all the same and only the colour is
    // skipped.
    if (widgets::TextElement* text = statusValueText_->TextObject()) {
        text->SetColor(ColorDefinitions::Instance().GetColor(details.colorName));
    }
    redeemedTimestampContainer_->SetActive(newStatus == ToGoOrder::ToGoStatus::ACTIVATED ||
                                           newStatus == ToGoOrder::ToGoStatus::REDEEMED);
    redeemedTimestampValue_->SetText(part->RedeemedTimestampString());
}

void StoreReceiptDetailsPresenter::RedeemButtonPressed() {
    if (!Redeemable(ToGoPart(),
                    QStringLiteral(
                        "StoreReceiptDetailsPresenter RedeemButtonPressed: Invalid order status for redeeming: {0}"))) {
        return;
    }
    const auto overlay = OverlayManager::Instance();
    if (!overlay) {
        return;
    }
    auto question =
        std::make_shared<MultiChoicePopupVM>(QStringLiteral("StoreReceiptDetails.RedeemActivationDialog.Text"),
                                             QStringLiteral("StoreReceiptDetails.RedeemActivationDialog.Cancel"),
                                             QStringLiteral("StoreReceiptDetails.RedeemActivationDialog.Confirm"),
                                             QStringLiteral("StoreReceiptDetails.RedeemActivationDialog.Title"));
    // The question can stay open while the screen moves on. Comparing the receipt itself keeps a
    // late confirmation from redeeming a different voucher.
    const std::shared_ptr<Receipt> asked = receipt_;
    overlay->Show<PopupResult>(question)->Then([this, asked](const PopupResult& result) {
        if (result == PopupResult::Ok && receipt_ == asked) {
            Redeem();
        }
    });
}

void StoreReceiptDetailsPresenter::Redeem() {
    // Checked again although the button did so, because the status may have changed while the
    // question was open and because RefetchOrder calls this directly.
    if (!Redeemable(ToGoPart(),
                    QStringLiteral("StoreReceiptDetailsPresenter Redeem: Invalid order status for redeeming: {0}"))) {
        return;
    }
    const ShoppingEnvironment& environment = ShoppingEnvironment::Current();
    ModelRepository<Order, int>* orders = environment.orders ? environment.orders() : nullptr;
    // Leaves before any widget is changed, so the voucher stays as it was.
    if (!environment.completeOrder || !orders) {
        return;
    }
    redeemInfoContentContainer_->SetActive(false);
    if (ProgressView* progress = RedeemProgress()) {
        progress->ShowProgressAnimation();
    }
    // Copied now, since receipt_ may hold another receipt by the time the reply arrives.
    const int orderId = receipt_->Order->OrderId;
    const Receipt::ReceiptType type = receipt_->Type;
    // Sent is sent: the chain runs to its end and refreshes the cache even when the screen has
    // moved on; only a screen that still shows this order takes the answer.
    const auto showsOrder = [this, orderId] { return receipt_ && receipt_->Order->OrderId == orderId; };
    // Added rather than set, so a redemption for a second order does not cancel one still under
    // way.
    redemptions_.Add(
        (environment.completeOrder(orderId) | rx::FlatMap([orders, orderId](const net::HttpResponse& reply) {
             // A reply with a failure status still counts as a value in the stream. Turning it
             // into an error skips the refresh: a 500 is logged here, then reaches the error
             // handler below, which logs it with the order id and shows the error view.
             if (!HTTPUtils::IsSuccessfulStatus(reply.statusCode)) {
                 Debug::LogErrorFormat(
                     QStringLiteral(
                         "StoreReceiptDetailsPresenter Redeem: Failed to redeem order with id: {0}. Response: {1}"),
                     {QString::number(orderId), QString::number(reply.statusCode)});
                 return rx::Throw<std::shared_ptr<Order>>(std::make_exception_ptr(HttpRequestException(
                     text::Format(QStringLiteral("HTTPRequest failed with status: {0}"), reply.statusCode),
                     HttpRequestException::ExceptionType::UNEXPECTED_ERROR)));
             }
             // Must come before the fetch, which could otherwise answer with the cached order and
             // its old status.
             orders->RemoveFromCache(orderId);
             return orders->GetOrFetch(orderId);
         }))
            .Subscribe(
                [this, showsOrder, type](const std::shared_ptr<Order>& fresh) {
                    if (!showsOrder()) {
                        return;
                    }
                    if (!fresh) {
                        Debug::LogError(
                            QStringLiteral("StoreReceiptDetailsPresenter Redeem: Failed to update order "
                                           "information from server - order was null"));
                        if (ProgressView* progress = RedeemProgress()) {
                            progress->ShowErrorView();
                        }
                        return;
                    }
                    // The same order is already on screen, so its image and product details are
                    // not loaded again. An ACTIVATED status then leads through Populate to the
                    // countdown, which hides the progress view.
                    Init(SameKindReceipt(fresh, type), false, false);
                },
                [this, showsOrder, orderId](const rx::Error& error) {
                    Debug::LogErrorFormat(
                        QStringLiteral(
                            "StoreReceiptDetailsPresenter Redeem: Failed to redeem order with id: {0}. Error: {1}"),
                        {QString::number(orderId), ErrorText(error)});
                    if (showsOrder()) {
                        if (ProgressView* progress = RedeemProgress()) {
                            progress->ShowErrorView();
                        }
                    }
                }));
}

void StoreReceiptDetailsPresenter::RefetchOrder(bool thenRedeem) {
    const ShoppingEnvironment& environment = ShoppingEnvironment::Current();
    ModelRepository<Order, int>* orders = environment.orders ? environment.orders() : nullptr;
    if (!orders || !receipt_) {
        return;
    }
    const int orderId = receipt_->Order->OrderId;
    const Receipt::ReceiptType type = receipt_->Type;
    ProgressView* progress = thenRedeem ? RedeemProgress() : ReceiptProgress();
    if (thenRedeem) {
        // The failed attempt may have reached the backend, for instance when only the refresh
        // after it failed. A fresh order shows this: if it is no longer VALID, the Redeem below
        // stops at its status check instead of sending again.
        orders->RemoveFromCache(orderId);
        redeemInfoContentContainer_->SetActive(false);
    } else {
        contentView_->SetActive(false);
    }
    if (progress) {
        progress->ShowProgressAnimation();
    }
    refetch_.Set(orders->GetOrFetch(orderId).Subscribe(
        [this, thenRedeem, type](const std::shared_ptr<Order>& fresh) {
            if (!fresh) {
                return;
            }
            Init(SameKindReceipt(fresh, type), !thenRedeem, !thenRedeem);
            // Redeem works on the receipt and the part that Init has just set, so the two calls
            // cannot be swapped.
            if (thenRedeem) {
                Redeem();
            }
        },
        [this, thenRedeem, progress](const rx::Error&) {
            if (!thenRedeem) {
                contentView_->SetActive(false);
            }
            // Hidden for both kinds of retry, so the redeem info does not stand beside an error
            // view.
            redeemInfoContentContainer_->SetActive(false);
            if (progress) {
                progress->ShowErrorView();
            }
        }));
}

ProgressView* StoreReceiptDetailsPresenter::ReceiptProgress() {
    // Built once and kept, so later calls return the same view and its retry callback is
    // registered only once.
    if (!receiptProgress_) {
        const QString prefix = QStringLiteral("StoreReceiptDetails.ReceiptProgressView");
        receiptProgress_ = MakeLoadingView(
            receiptProgressParent_, ColorName::QuendraDarkBlue,
            {prefix + QStringLiteral(".Loading"), prefix + QStringLiteral(".Error"),
             prefix + QStringLiteral(".RetryButton.Text")},
            [this] { RefetchOrder(false); }, life_, QStringLiteral("StoreReceiptDetailsPresenter"));
    }
    return receiptProgress_;
}

ProgressView* StoreReceiptDetailsPresenter::RedeemProgress() {
    if (!redeemProgress_) {
        const QString prefix = QStringLiteral("StoreReceiptDetails.Redeem");
        redeemProgress_ = MakeLoadingView(
            redeemProgressParent_, ColorName::QuendraDarkBlue,
            {prefix + QStringLiteral(".InProgress"), prefix + QStringLiteral(".Error"),
             prefix + QStringLiteral(".RetryButton.Text")},
            [this] { RefetchOrder(true); }, life_, QStringLiteral("StoreReceiptDetailsPresenter"));
    }
    return redeemProgress_;
}

}  // namespace varnholm::shopping
