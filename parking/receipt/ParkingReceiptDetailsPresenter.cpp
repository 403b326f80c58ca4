/*
 * Fills the parking receipt screen from an order and looks after its QR picture. Init writes the
 * texts and shows the sections the order has, then uses the order's own code or starts a fetch.
 * Two flags steer the fetch: qrPending_ says a code is still owed, qrFetching_ that a request is
 * running. Leaving the screen ends the request but keeps the debt, and OnNavigatedBack uses both
 * flags to fetch again or to rebuild a released picture. The loading view is created when first
 * needed and its retry button leads back to GetQRCode.
 */
#include "parking/receipt/ParkingReceiptDetailsPresenter.h"

#include "parking/common/ParkingPopups.h"
#include "parking/common/ParkingTexts.h"
#include "parking/map/ParkingMapPresenter.h"
#include "parking/receipt/ParkingQrCodeFetch.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Templates.h"
#include "services/models/Order.h"
#include "services/session/ErrorText.h"
#include "shell/chrome/TitleBarOptions.h"
#include "shell/navigation/ViewManager.h"
#include "shell/util/Debug.h"
#include "shell/util/EventBroker.h"
#include "shopping/common/ProgressView.h"

#include <array>

namespace varnholm {
namespace {

/// A QR picture blown up to at least `target` pixels by whole steps, without smoothing, so the
/// modules keep their sharp edges when the picture is drawn.
QImage Unsmoothed(const QImage& code, int target) {
    // A null picture has no width to divide by, and one that is wide enough stays as it is.
    if (code.isNull() || code.width() >= target) {
        return code;
    }
    // Rounds the factor up: for a width of 200 and a target of 512, 711 / 200 gives 3, so the
    // result is 600 wide. A whole factor gives all modules the same size.
    const int factor = (target + code.width() - 1) / code.width();
    return code.scaled(code.width() * factor, code.height() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QString Price(Cents cents) {
    return ParkingTexts::Price(cents, true);
}

// Accepts null, as SetText does, so Init can fill a template that lacks some of the elements
// without checking each one.
void SetVisible(scene::SceneObject* object, bool visible) {
    if (object) {
        object->SetActive(visible);
    }
}

void SetText(widgets::TextElement* text, const QString& value) {
    if (text) {
        text->SetText(value);
    }
}

}  // namespace

ParkingReceiptDetailsPresenter::ParkingReceiptDetailsPresenter() {
    SetAnalyticsName(QStringLiteral("Parking Receipt"));
    auto options = std::make_shared<varnholm::TitleBarOptions>();
    options->TitleKey = QStringLiteral("ParkingReceiptDetails.Title");
    SetTitleBarOptions(options);
}

void ParkingReceiptDetailsPresenter::OnCreated() {
    Presenter::OnCreated();
    // These handlers live in buttons_ until the presenter is destroyed, so they are connected once
    // here and not with each order.
    if (_mapButton) {
        _mapButton->Clicked().Subscribe(buttons_, [](const rx::Unit&) {
            if (const auto manager = ViewManager::Instance()) {
                manager->AddContentPresenter<ParkingMapPresenter>(false);
            }
        });
    }
    if (_premiumLaneInfoButton) {
        _premiumLaneInfoButton->Clicked().Subscribe(buttons_, [](const rx::Unit&) {
            ParkingPopups::ShowMessageKey(QStringLiteral("ParkingReceipt.PremiumLaneInfo"));
        });
    }
    if (_qrInfoButton) {
        _qrInfoButton->Clicked().Subscribe(
            buttons_, [](const rx::Unit&) { ParkingPopups::ShowMessageKey(QStringLiteral("ParkingReceipt.QRInfo")); });
    }
    if (_dropdownToggle) {
        _dropdownToggle->ValueChanged().Subscribe(buttons_, [this](bool on) { TogglePremiumPassengers(on); });
    }
}

// Turns the arrow and shows or hides the names; it does not move the toggle itself, so callers
// that reset the section must do both.
void ParkingReceiptDetailsPresenter::TogglePremiumPassengers(bool show) {
    if (_dropdownArrow) {
        _dropdownArrow->SetLocalRotation(show ? 90 : -90);
    }
    SetVisible(_nameContainer, show);
}

// Fills the whole screen for one order and replaces what an earlier order left. A null order, or
// one without parking, gives empty texts and hidden sections instead of an error.
void ParkingReceiptDetailsPresenter::Init(std::shared_ptr<Order> parkingOrder) {
    order_ = std::move(parkingOrder);
    if (_title) {
        _title->SetLocalizedKey(QStringLiteral("ParkingReceiptDetails.ParkingReservationTitle"));
    }
    const Order* order = order_.get();
    const auto parking = order ? order->ParkingOrder : nullptr;
    SetText(_priceText, parking ? Price(parking->Price) : QString());
    SetText(_parkingAreaText, parking ? parking->ParkingHall : QString());
    const QString start = parking ? parking->ParkingStartTimeString() : QString();
    const QString end = parking ? parking->ParkingEndTimeString() : QString();
    SetText(_durationStartValue, start);
    SetText(_durationEndValue, end);
    SetText(_startTimeValueText, start);
    SetText(_endTimeValueText, end);
    // Trimmed, so that a missing first or last name leaves no stray blank.
    SetText(_nameText, order ? QStringLiteral("%1 %2").arg(order->FirstNames, order->LastName).trimmed() : QString());
    SetText(_referenceValue, order ? order->OrderReferenceString() : QString());
    SetText(_totalPrice, order ? Price(order->TotalPrice) : QString());

    const auto lane = order ? order->PremiumLaneOrder : nullptr;
    SetVisible(_premiumLaneInfoButton ? _premiumLaneInfoButton->Object() : nullptr, lane != nullptr);
    SetVisible(_dropdownObject, lane != nullptr);
    if (_dropdownToggle) {
        // Without notification the toggle's handler does not run, so the section is closed
        // explicitly by the call below.
        _dropdownToggle->SetIsOnWithoutNotify(false);
    }
    TogglePremiumPassengers(false);

    // The parking's own note: set when the stay, counted in whole days, ends at another time than booked.
    const QString note = parking ? parking->ShoppingFooter().value_or(QString()) : QString();
    SetText(_durationInfoValue, note);
    SetVisible(_durationInfo, !note.isEmpty());

    const auto wash = order ? order->CarWashOrder : nullptr;
    // The row's texts are written just when there is a car wash; otherwise hiding the row keeps
    // older texts out of sight.
    SetVisible(_carWashObject, wash != nullptr);
    if (wash) {
        SetText(_carWashPrice, Price(wash->TotalPrice()));
        SetText(_carWashType, CarWashTypeExtensions::ToTranslatedString(wash->WashType));
    }

    SetVisible(_premiumLaneObject, lane != nullptr);
    if (lane) {
        SetText(_premiumLanePrice, Price(lane->TotalPrice()));
        const auto& passengers = lane->PremiumLanePassengers;
        // The first passenger has a place of its own; the slots below take the following ones.
        SetText(_mainName, passengers.empty() ? QString() : passengers.front().NameString());
        const std::array<widgets::TextElement*, 4> nameSlots{_additionalName1, _additionalName2, _additionalName3,
                                                             _additionalName4};
        for (std::size_t i = 0; i < nameSlots.size(); ++i) {
            // Slot i holds passenger i + 1, which exists from a count of i + 2. With three
            // passengers, slots 0 and 1 show passengers 1 and 2, and slots 2 and 3 are emptied and
            // hidden.
            const bool shown = passengers.size() >= i + 2;
            SetText(nameSlots[i], shown ? passengers[i + 1].NameString() : QString());
            SetVisible(nameSlots[i] ? nameSlots[i]->Object() : nullptr, shown);
        }
    }

    ReleaseQrPicture();
    // Belongs to the earlier order; if kept, OnNavigatedBack could show that order's code on this
    // receipt.
    fetchedCode_.reset();
    // An order that brings its own picture needs no request. Otherwise GetQRCode takes over, which
    // does nothing without an order.
    if (parking && parking->QrCode && parking->QrCode->HasTexture()) {
        qrPending_ = false;
        ShowQRCode(*parking->QrCode);
    } else {
        GetQRCode();
    }
    if (const auto broker = EventBroker::Instance()) {
        // Published when a receipt is filled, so coming back to it does not count as another
        // opening.
        broker->Publish<UserOpensAReceiptEvent>();
    }
}

void ParkingReceiptDetailsPresenter::ShowQRCode(const QRCode& code) {
    // Asks for the loading view only if one was made, because QrProgressView would otherwise
    // create it just to be hidden.
    if (auto* progress = qrProgressObject_ ? QrProgressView() : nullptr) {
        progress->Hide();
    }
    if (!_qrCodeImage) {
        return;
    }
    _qrCodeImage->SetTexture(scene::Texture(Unsmoothed(code.Texture(), 512)));
    // Tells ReleaseQrPicture that there is something to release, and OnNavigatedBack that nothing
    // needs rebuilding.
    hasQrPicture_ = true;
    SetVisible(_qrCodeImage->Object(), true);
}

// Starts a fetch for the current order, both at first and from the retry button. The old picture
// is dropped and the image hidden, so no stale code stands behind the loading view.
void ParkingReceiptDetailsPresenter::GetQRCode() {
    ReleaseQrPicture();
    if (!order_) {
        return;
    }
    // Both flags are set before subscribing, since an error can arrive during the subscription
    // itself, for instance when there is no order source. Set afterwards, they would undo the
    // handler's reset.
    qrPending_ = true;
    qrFetching_ = true;
    SetVisible(_qrCodeImage ? _qrCodeImage->Object() : nullptr, false);
    if (auto* progress = QrProgressView()) {
        progress->ShowProgressAnimation();
    }
    qrFetch_.Set(
        FetchParkingQrCode(order_->OrderId)
            .Subscribe(
                [this](const std::shared_ptr<QRCode>& code) {
                    qrPending_ = false;
                    qrFetching_ = false;
                    // Kept beside the order, so the picture can be made again after a release
                    // without another request.
                    fetchedCode_ = code;
                    // Used without a check, because the fetch turns a missing code or picture into
                    // an error.
                    ShowQRCode(*code);
                },
                [this](rx::Error error) {
                    // After a final failure no code is owed, so coming back does not fetch again;
                    // the retry button of the error view does.
                    qrPending_ = false;
                    qrFetching_ = false;
                    Debug::LogErrorFormat(
                        QStringLiteral("ParkingReceiptDetailsPresenter GetQRCode: Fetching QR code failed with "
                                       "error: {0}"),
                        {ErrorText(error)});
                    if (auto* progress = QrProgressView()) {
                        progress->ShowErrorView();
                    }
                }));
}

// Returns the loading view, creating it on first use. Without a container, a scene or the
// component the result is null, which callers must expect.
shopping::ProgressView* ParkingReceiptDetailsPresenter::QrProgressView() {
    if (!qrProgressObject_ && _qrProgressViewContainer && GetScene()) {
        scene::SceneObject* made =
            GetScene()->GetTemplates().Instantiate(QStringLiteral("shopping/LoadingView"), _qrProgressViewContainer);
        // Stored before the component is looked up, so a template without a ProgressView is not
        // instantiated again on the next call.
        qrProgressObject_ = made;
        if (auto* progress = made ? made->GetComponent<shopping::ProgressView>() : nullptr) {
            progress->Init(shopping::ProgressView::Size::BIG, ColorName::QuendraDarkBlue,
                           QStringLiteral("ParkingReceiptDetails.QR.Loading"),
                           QStringLiteral("ParkingReceiptDetails.QR.ErrorLoading"),
                           QStringLiteral("ParkingReceiptDetails.QR.RetryLoading"));
            qrRetry_.Set(progress->OnRetryButtonClicked().Subscribe([this](const rx::Unit&) { GetQRCode(); }));
        }
    }
    return qrProgressObject_ ? qrProgressObject_->GetComponent<shopping::ProgressView>() : nullptr;
}

// Takes the picture off the image and clears the flag. The code itself stays in the order or in
// fetchedCode_, from which ShowQRCode can draw it again.
void ParkingReceiptDetailsPresenter::ReleaseQrPicture() {
    if (_qrCodeImage && hasQrPicture_) {
        _qrCodeImage->SetSprite(std::nullopt);
    }
    hasQrPicture_ = false;
}

void ParkingReceiptDetailsPresenter::HideButtonPressed() {
    if (const auto manager = ViewManager::Instance()) {
        manager->Back();
    }
}

rx::Observable<TransitionArgs> ParkingReceiptDetailsPresenter::TransitionOut() {
    // Covered or left: a fetch still running ends, and Back to the receipt starts it anew.
    qrFetch_.Dispose();
    qrFetching_ = false;
    // Closes the passenger names as Init does, so the receipt comes back folded. This happens at
    // the call, before the base's transition is returned.
    if (_dropdownToggle) {
        _dropdownToggle->SetIsOnWithoutNotify(false);
    }
    TogglePremiumPassengers(false);
    ReleaseQrPicture();
    return Presenter::TransitionOut();
}

void ParkingReceiptDetailsPresenter::Hide() {
    // A fetch cut off here is still owed: Back to the receipt starts it anew.
    qrFetch_.Dispose();
    qrFetching_ = false;
    // qrPending_ is left as it is, which is how OnNavigatedBack knows of the unfinished fetch.
    Presenter::Hide();
}

void ParkingReceiptDetailsPresenter::OnNavigatedBack(IPresenter* previous, const std::any& parameter) {
    Presenter::OnNavigatedBack(previous, parameter);
    // A code still owed with no request running means the fetch was cut off by leaving.
    if (qrPending_ && !qrFetching_) {
        GetQRCode();
    } else if (!hasQrPicture_) {
        // The picture was released when the receipt was covered; it is made again for this showing.
        const auto own = order_ && order_->ParkingOrder ? order_->ParkingOrder->QrCode : nullptr;
        // The same preference as in Init: the order's own picture first, then the fetched one. If
        // neither exists, as after a failed fetch, nothing is drawn.
        const auto code = own && own->HasTexture() ? own : fetchedCode_;
        if (code) {
            ShowQRCode(*code);
        }
    }
}

void ParkingReceiptDetailsPresenter::OnDestroying() {
    // The callbacks hold a bare `this`, so their subscriptions end before the presenter goes.
    qrFetch_.Dispose();
    qrRetry_.Dispose();
    buttons_.Dispose();
    Presenter::OnDestroying();
}

// Opens the receipt for an order, or does nothing when there is no view manager. A missing receipt
// screen is logged.
void OpenParkingReceipt(std::shared_ptr<Order> order) {
    const auto manager = ViewManager::Instance();
    if (!manager) {
        return;
    }
    auto* receipt = manager->GetPresenter<ParkingReceiptDetailsPresenter>();
    if (!receipt) {
        Debug::LogError(QStringLiteral("OpenParkingReceipt: no parking receipt screen"));
        return;
    }
    // Filled before it is put on screen, so the first showing already has this order's contents.
    receipt->Init(std::move(order));
    manager->AddContentPresenter(receipt, false);
}

}  // namespace varnholm
