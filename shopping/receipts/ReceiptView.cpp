/*
 * Fills a pooled row from either a receipt or an offer and opens the matching screen on a tap.
 * Parking receipts and offers are filled at once, while store receipts and vouchers first wait for
 * the list of services, during which the row may be given to another receipt. Voucher rows change
 * the template's colours, so the row remembers these before its first fill and ResetObject puts
 * them back. What the row holds, a receipt or an offer, decides later where a tap leads.
 */
#include "shopping/receipts/ReceiptView.h"

#include "shopping/common/ShoppingEnvironment.h"
#include "shopping/offers/OfferDetailsPresenter.h"
#include "shopping/receipts/MyReceiptsPresenter.h"
#include "shopping/receipts/ReceiptTypeName.h"
#include "shopping/receipts/StoreReceiptDetailsPresenter.h"
#include "shopping/voucher/VoucherVM.h"

#include "platform/rx/Map.h"
#include "platform/rx/Return.h"
#include "platform/rx/Take.h"
#include "platform/scene/SceneObject.h"
#include "shell/localisation/FormatManager.h"
#include "shell/localisation/LocalizationManager.h"
#include "shell/navigation/ViewManager.h"
#include "shell/util/Debug.h"
#include "ui/styles/ColorDefinitions.h"

#include <stdexcept>

namespace varnholm::shopping {

namespace {

// Falls back to the key itself when there is no localisation manager, so the row shows something
// readable.
QString Text(const QString& key) {
    const auto texts = LocalizationManager::Instance();
    return texts ? texts->Text(key) : key;
}

// Gives the part that belongs to this type and no other: a LOUNGE receipt whose order has just a
// PreOrder gives null. Parking, voucher and NONE have no store part.
const IStoreOrder* StorePart(const Order& order, Receipt::ReceiptType type) {
    switch (type) {
    case Receipt::ReceiptType::CLICK_N_COLLECT: return order.ClickAndCollectOrder.get();
    case Receipt::ReceiptType::PRE_ORDER: return order.PreOrder.get();
    case Receipt::ReceiptType::LOUNGE: return order.LoungeOrder.get();
    default: return nullptr;
    }
}

QString NameAndLocation(const Service& shop) {
    return shop.UnderlyingService().Name + QStringLiteral(", ") + shop.UnderlyingService().Location;
}

}  // namespace

// Takes the store of the first order line as the shop of the whole part. The result is null when
// the type has no part in the order, the first line or its product is missing, or no service has
// that store's id.
std::shared_ptr<Service> ShopOf(const Order& order, Receipt::ReceiptType type,
                                const std::vector<std::shared_ptr<Service>>& services) {
    const IStoreOrder* part = StorePart(order, type);
    const std::vector<const IOrderDetails*> lines = part ? part->OrderDetails() : std::vector<const IOrderDetails*>{};
    if (lines.empty() || !lines.front() || !lines.front()->Product()) {
        return nullptr;
    }
    const QString storeId = lines.front()->Product()->StoreId();
    for (const auto& service : services) {
        if (service && service->Id() == storeId) {
            return service;
        }
    }
    return nullptr;
}

// The tap is subscribed once for the row's life. The handler looks up the receipt or offer at the
// moment of the tap, so refilling a pooled row needs no new subscription.
void ReceiptView::OnCreated() {
    RememberLook();
    button_->Clicked().Subscribe(life_, [this](const rx::Unit&) { OpenReceiptDetails(); });
}

// Works once, and must run before the first recolouring: a later run would store the voucher
// colours as the template's own, and ResetObject would then bring those back. Init calls it too,
// in case a row is filled before OnCreated. Without a background it stays undone, so that a later
// call can try again.
void ReceiptView::RememberLook() {
    if (lookRemembered_ || !normalBackground_) {
        return;
    }
    lookRemembered_ = true;
    background_ = normalBackground_->Color();
    for (widgets::TextElement* text :
         {firstRowHeader_, firstRowValue_, secondRowHeader_->TextObject(), secondRowValue_,
          thirdRowHeader_->TextObject(), thirdRowValue_, fourthRowHeader_->TextObject(), fourthRowValue_}) {
        if (text) {
            textColors_.emplace_back(text, text->Color());
        }
    }
}

rx::Observable<bool> ReceiptView::Init(std::shared_ptr<Receipt> receipt) {
    RememberLook();
    receipt_ = std::move(receipt);
    // A row holds a receipt or an offer, not both; each Init clears the other.
    offer_.reset();
    if (!receipt_ || !receipt_->Order) {
        return rx::Return(false);
    }
    const Receipt::ReceiptType type = receipt_->Type;
    // Set for each receipt, so a row that showed parking before loses its map button.
    EnableLocationButton(type == Receipt::ReceiptType::PARKING || type == Receipt::ReceiptType::PARKING_WITH_ADDON);
    switch (type) {
    case Receipt::ReceiptType::CLICK_N_COLLECT:
    case Receipt::ReceiptType::PRE_ORDER:
    case Receipt::ReceiptType::LOUNGE:
    case Receipt::ReceiptType::VOUCHER: {
        const auto& services = ShoppingEnvironment::Current().services;
        ModelRepository<Service, QString>* repository = services ? services() : nullptr;
        if (!repository) {
            return rx::Return(false);
        }
        // Take(1) ends the stream after the first list, so later changes to the repository do not
        // refill the row. The lambda holds its own reference to the receipt; its address therefore
        // cannot be taken by a new receipt during the wait, and comparing the pointers is enough
        // to tell whether the row still shows it.
        return repository->GetOrFetchAll(false) | rx::Take(1) |
               rx::Map([this, shown = receipt_](const std::vector<std::shared_ptr<Service>>& all) {
                   if (receipt_ != shown) {
                       return false;  // the row was reset for another receipt meanwhile
                   }
                   // Fill throws when the shop is unknown. Caught here, this becomes a false for
                   // this row instead of an exception inside the stream.
                   try {
                       Fill(all);
                       return true;
                   } catch (const std::exception& error) {
                       Debug::LogErrorFormat(QStringLiteral("ReceiptView Init: Init failed with error: {0}"),
                                             {QString::fromUtf8(error.what())});
                       return false;
                   }
               });
    }
    case Receipt::ReceiptType::PARKING:
    case Receipt::ReceiptType::PARKING_WITH_ADDON:
        // Parking needs no shop and so does not wait for the services.
        try {
            FillParking();
            return rx::Return(true);
        } catch (const std::exception& error) {
            Debug::LogErrorFormat(QStringLiteral("ReceiptView Init: Init failed with error: {0}"),
                                  {QString::fromUtf8(error.what())});
            return rx::Return(false);
        }
    case Receipt::ReceiptType::NONE: break;
    }
    // NONE gets here through its break, and so does a number outside the enumeration.
    Debug::LogErrorFormat(QStringLiteral("ReceiptView Init: Unknown receipt type: {0}"), {ReceiptTypeName(type)});
    return rx::Return(false);
}

// Needs receipt_ and its order, which Init has checked. Throws when the shop cannot be found,
// before a text is changed.
void ReceiptView::Fill(const std::vector<std::shared_ptr<Service>>& services) {
    const Order& order = *receipt_->Order;
    const Receipt::ReceiptType type = receipt_->Type;
    // Handled before the search for the shop, because a voucher has no store part and ShopOf would
    // give null for it.
    if (type == Receipt::ReceiptType::VOUCHER) {
        FillVoucher();
        return;
    }
    // A shop that was found also proves that the order has the part for this type, since ShopOf
    // reads the store from it. The cases below rely on that when they dereference the part.
    const std::shared_ptr<Service> shop = ShopOf(order, type, services);
    if (!shop) {
        throw std::runtime_error("the receipt's shop is not among the services");
    }
    const QString& name = shop->UnderlyingService().Name;
    switch (type) {
    case Receipt::ReceiptType::CLICK_N_COLLECT:
        firstRowHeader_->SetText(name);
        firstRowValue_->SetText(order.ClickAndCollectOrder->TotalPriceString());
        SetLine(secondRowHeader_, secondRowValue_, QStringLiteral("StoreReceiptDetails.Header.PickupPlaceLabel"),
                NameAndLocation(*shop));
        SetLine(thirdRowHeader_, thirdRowValue_, QStringLiteral("StoreReceiptDetails.PickupTimeLabel"),
                order.ClickAndCollectOrder->PickupTimeString());
        break;
    case Receipt::ReceiptType::PRE_ORDER: {
        ToGoOrder& voucher = *order.PreOrder;
        firstRowHeader_->SetText(Text(QStringLiteral("StoreReceiptDetails.Voucher")));
        firstRowValue_->SetText(voucher.TotalPriceString());
        SetLine(secondRowHeader_, secondRowValue_, QStringLiteral("StoreReceiptDetails.Header.PickupPlaceLabel"), name);
        const ToGoOrder::ToGoStatus status = voucher.Status();
        // A voucher in use or used up shows when it was redeemed; in the other states the line
        // tells how long it remains valid.
        if (status == ToGoOrder::ToGoStatus::ACTIVATED || status == ToGoOrder::ToGoStatus::REDEEMED) {
            SetLine(thirdRowHeader_, thirdRowValue_, QStringLiteral("StoreReceiptDetails.RedeemedTimestampLabel"),
                    voucher.RedeemedTimestampString());
        } else {
            SetLine(thirdRowHeader_, thirdRowValue_, QStringLiteral("StoreReceiptDetails.Header.ValidityLeftLabel"),
                    voucher.ValidityTimeLeftString());
        }
        break;
    }
    case Receipt::ReceiptType::LOUNGE:
        firstRowHeader_->SetText(name);
        firstRowValue_->SetText(order.LoungeOrder->TotalPriceString());
        SetLine(secondRowHeader_, secondRowValue_, QStringLiteral("StoreReceiptDetails.Header.LocationLabel"),
                NameAndLocation(*shop));
        SetLine(thirdRowHeader_, thirdRowValue_, QStringLiteral("StoreReceiptDetails.VisitTimeLabel"),
                order.LoungeOrder->VisitTimeString());
        break;
    default: break;
    }
    // The voucher look depends on the order's status and not on the receipt's type, so a click and
    // collect row can get it as well.
    if (order.OrderStatus == Order::StatusCode::VOUCHER || order.OrderStatus == Order::StatusCode::VOUCHER_COMPLETED) {
        CustomizeViewForVoucher();
    }
}

// Throws before the first text is set when the parking part is missing; Init logs this and reports
// false.
void ReceiptView::FillParking() {
    const Order& order = *receipt_->Order;
    if (!order.ParkingOrder) {
        throw std::runtime_error("the order has no parking part");
    }
    firstRowHeader_->SetText(Text(receipt_->Type == Receipt::ReceiptType::PARKING
                                      ? QStringLiteral("ParkingReceiptDetails.ParkingReservationTitle")
                                      : QStringLiteral("ParkingReceiptDetails.ParkingAndAddonReservationTitle")));
    firstRowValue_->SetText(order.TotalPriceString());
    SetLine(secondRowHeader_, secondRowValue_, QStringLiteral("ParkingReceiptDetails.Details.AreaLabel"),
            order.ParkingOrder->ParkingHall);
    SetLine(thirdRowHeader_, thirdRowValue_, QStringLiteral("ParkingReceiptDetails.Details.StartTimeLabel"),
            order.ParkingOrder->ParkingStartTimeString());
    SetLine(fourthRowHeader_, fourthRowValue_, QStringLiteral("ParkingReceiptDetails.Details.EndTimeLabel"),
            order.ParkingOrder->ParkingEndTimeString());
    // The fourth row is switched off by ResetObject, so a fill that needs it has to switch it on.
    fourthRow_->SetActive(true);
}

// Fills the row from the view model of the premium lane order. Without such an order the row stays
// as it is, and Init still reports true.
void ReceiptView::FillVoucher() {
    if (!receipt_->Order->PremiumLaneOrder) {
        return;  // nothing to show, and nothing wrong
    }
    CustomizeViewForVoucher();
    const VoucherVM voucher(receipt_->Order);
    firstRowHeader_->SetText(voucher.ProductName.value_or(QString()));
    firstRowValue_->SetText(voucher.Price.value_or(QString()));
    SetLine(secondRowHeader_, secondRowValue_, voucher.FullName, QString());  // a name has no translation
    SetLine(thirdRowHeader_, thirdRowValue_, voucher.ValidityLabel, voucher.ValidityValue);
    // The validity and status values get colours of their own, which is why
    // CustomizeViewForVoucher leaves these two elements out.
    thirdRowValue_->SetColor(ColorDefinitions::Instance().GetColor(voucher.ValidityValueColor));
    if (voucher.ShouldShowStatusRow) {
        SetLine(fourthRowHeader_, fourthRowValue_, voucher.StatusLabel, voucher.StatusValue);
        fourthRowValue_->SetColor(ColorDefinitions::Instance().GetColor(voucher.StatusValueColor));
        fourthRow_->SetActive(true);
    }
}

// Needs no services and answers at once. A missing offer also reports true, with no text written.
rx::Observable<bool> ReceiptView::Init(std::shared_ptr<TimeOffer> offer) {
    RememberLook();
    receipt_.reset();
    offer_ = std::move(offer);
    EnableLocationButton(false);
    if (!offer_ || !offer_->Offer) {
        return rx::Return(true);
    }
    const Offer& details = *offer_->Offer;
    const auto formats = FormatManager::Instance();
    const std::vector<const IOrderDetails*> lines = details.OrderDetails();
    // The first product names the banner and gives its price; an offer without one shows its
    // discount text. With neither, the first line is not touched.
    if (!lines.empty() && lines.front() && lines.front()->Product()) {
        const IProductBase& product = *lines.front()->Product();
        firstRowHeader_->SetText(product.FullName());
        firstRowValue_->SetText(formats ? formats->GetPriceString(product.ProductPrice(), true) : QString());
    } else if (!details.VoucherDiscountText.isEmpty()) {
        firstRowHeader_->SetText(Text(QStringLiteral("OfferDetails.Discount")));
        firstRowValue_->SetText(details.VoucherDiscountText);
    }
    // One reading of the clock serves both questions below, so an offer cannot pass the first as
    // valid and expire before its remaining time is written.
    const QDateTime now = DeviceNow();
    // Three outcomes: true shows the expired text, false the time left, and no value means there
    // is no expiry to tell, so the third line is hidden.
    if (const std::optional<bool> expired = offer_->HasExpired(now)) {
        if (*expired) {
            SetLine(thirdRowHeader_, thirdRowValue_, QStringLiteral("StoreReceiptDetails.StatusLabel"),
                    Text(QStringLiteral("OfferDetails.Expired")));
        } else {
            SetLine(thirdRowHeader_, thirdRowValue_, QStringLiteral("StoreReceiptDetails.Header.ValidityLeftLabel"),
                    offer_->ExpirationTimeString(now).value_or(QString()));
        }
    } else {
        thirdRowHeader_->Object()->SetActive(false);
        thirdRowValue_->Object()->SetActive(false);
    }
    if (offer_->Service) {
        SetLine(secondRowHeader_, secondRowValue_, QStringLiteral("StoreReceiptDetails.Header.LocationLabel"),
                offer_->Service->UnderlyingService().Name);
    }
    return rx::Return(true);
}

// Switches both elements on as well as filling them, because an earlier offer without an expiry
// may have hidden the line.
void ReceiptView::SetLine(LocalizedTextLabel* header, widgets::TextElement* value, const QString& key,
                          const QString& text) {
    header->SetLocalizedKey(key);
    header->Object()->SetActive(true);
    value->SetText(text);
    value->Object()->SetActive(true);
}

// Recolours the background and most of the texts, and nothing here undoes it: the template's
// colours return with ResetObject. Needs RememberLook to have run.
void ReceiptView::CustomizeViewForVoucher() {
    ColorDefinitions& palette = ColorDefinitions::Instance();
    normalBackground_->SetColor(palette.GetColor(ColorName::OffWhiteBackground));
    const QColor dark = palette.GetColor(ColorName::TextDark);
    for (widgets::TextElement* text : {firstRowHeader_, firstRowValue_, secondRowHeader_->TextObject(), secondRowValue_,
                                       thirdRowHeader_->TextObject(), fourthRowHeader_->TextObject()}) {
        if (text) {
            text->SetColor(dark);
        }
    }
}

void ReceiptView::EnableLocationButton(bool value) {
    // Ends the previous subscription before a new one is made, so that refilling a parking row
    // does not open the map twice for one tap.
    locationTap_.Dispose();
    locationButton_->Object()->SetActive(value);
    if (value) {
        locationTap_ = locationButton_->Clicked().Subscribe([](const rx::Unit&) {
            // The callback is looked up at the tap, so one that is set after the row was filled is
            // still used.
            if (const auto& open = ShoppingEnvironment::Current().openParkingMap) {
                open();
            }
        });
    }
}

// Makes the row ready for its next receipt or offer. Clearing receipt_ also tells a services
// answer still on its way that the row has moved on, so that answer leaves the row alone.
void ReceiptView::ResetObject() {
    receipt_.reset();
    offer_.reset();
    locationTap_.Dispose();
    // A row whose template has not set its elements has no look to restore; RememberLook makes the
    // same check, so no colours are stored then either.
    if (!normalBackground_) {
        return;
    }
    normalBackground_->SetColor(background_);
    // The list holds the elements that existed when the look was stored, headers included.
    // Switching them on undoes the hidden third line of an offer.
    for (const auto& [text, color] : textColors_) {
        text->SetColor(color);
        text->SetText(QString());
        text->Object()->SetActive(true);
    }
    for (LocalizedTextLabel* header : {secondRowHeader_, thirdRowHeader_, fourthRowHeader_}) {
        header->SetLocalizedKey(QString());
    }
    fourthRow_->SetActive(false);
}

// The receipt is looked at first, and the offer only when there is none. The name collected in
// type is what the receiptOpened callback gets, with "Offer" standing for an offer.
void ReceiptView::OpenReceiptDetails() {
    const auto navigation = ViewManager::Instance();
    if (!navigation) {
        return;
    }
    const ShoppingEnvironment& environment = ShoppingEnvironment::Current();
    QString type;
    if (receipt_) {
        type = ReceiptTypeName(receipt_->Type);
        switch (receipt_->Type) {
        case Receipt::ReceiptType::PARKING:
        case Receipt::ReceiptType::PARKING_WITH_ADDON:
            if (environment.openParkingReceipt) {
                environment.openParkingReceipt(receipt_->Order);
            }
            break;
        case Receipt::ReceiptType::VOUCHER: OpenVoucher(receipt_->Order); break;
        default:
            if (auto* page = navigation->GetPresenter<StoreReceiptDetailsPresenter>()) {
                // Both flags are true, so the page loads the shop's picture and the product lines
                // afresh.
                page->Init(receipt_, true, true);
                navigation->AddContentPresenter(page, false);
            }
            break;
        }
    } else {
        // An offer whose expiry is unknown still opens: value_or(false) treats it as not expired.
        if (!offer_ || offer_->HasExpired(DeviceNow()).value_or(false)) {
            Debug::LogError(QStringLiteral("ReceiptView OpenReceiptDetails: order information is null"));
            return;
        }
        type = QStringLiteral("Offer");
        if (auto* page = navigation->GetPresenter<OfferDetailsPresenter>()) {
            page->Init(offer_);
            navigation->AddContentPresenter(page, false);
        }
    }
    // Rows with nothing to open have returned by now, so they are not reported.
    if (environment.receiptOpened) {
        environment.receiptOpened(type);
    }
}

}  // namespace varnholm::shopping
