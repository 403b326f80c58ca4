/*
 * Works out the texts and colours of a voucher card from an order and a given moment. The
 * constructors pass both to Fill, which sets the product, price and name, then picks the validity
 * and status fields by order status. Validity and status labels are kept as keys and translated
 * when asked for, while prices and values are finished texts from the start.
 */
#include "shopping/voucher/VoucherVM.h"

#include "services/models/ModelContext.h"
#include "services/time/TimeManager.h"
#include "shell/localisation/FormatManager.h"
#include "shell/localisation/LocalizationManager.h"

#include <stdexcept>

namespace varnholm::shopping {

namespace {

QString Text(const QString& key) {
    const auto texts = LocalizationManager::Instance();
    // Without a localisation manager the key itself is shown, so a label is never blank for that
    // reason.
    return texts ? texts->Text(key) : key;
}

/// The text of a key, or nothing when the key is empty.
QString TextOrEmpty(const QString& key) {
    return key.isEmpty() ? QString() : Text(key);
}

QString LongDate(const QDateTime& utc) {
    const auto formats = FormatManager::Instance();
    // Converted before formatting, because a time late in the UTC day can already fall on the next
    // local date.
    const QDateTime local = TimeManager::UTCToVarnholmTime(utc);
    return formats ? formats->LongDateString(local) : local.toString(QStringLiteral("dd.MM.yyyy"));
}

}  // namespace

QDateTime ServerNowUtc() {
    return ModelContext::Current().ServerUtcNow();
}

VoucherVM::VoucherVM(const std::shared_ptr<Order>& order) : VoucherVM(order, ServerNowUtc()) {}

// Takes the moment as a parameter, so the result depends on no clock read here; the other
// constructor passes the server's time. A null order throws.
VoucherVM::VoucherVM(const std::shared_ptr<Order>& order, const QDateTime& nowUtc) {
    if (!order) {
        throw std::invalid_argument("Value cannot be null. (Parameter 'order')");
    }
    Fill(*order, nowUtc);
}

void VoucherVM::Fill(const Order& order, const QDateTime& nowUtc) {
    const std::shared_ptr<PremiumLaneOrder>& lane = order.PremiumLaneOrder;
    // Without a premium lane all fields keep their defaults.
    if (!lane) {
        return;
    }
    ProductName = lane->ShoppingHeader();
    const auto formats = FormatManager::Instance();
    // A total of zero shows the word for free instead of a price; without a format manager a
    // non-zero price is left empty.
    Price = lane->TotalPrice() != 0 ? (formats ? formats->GetPriceString(lane->TotalPrice(), false) : QString())
                                    : Text(QStringLiteral("Generic.Text.Free"));
    FullName = order.FirstNames + u' ' + order.LastName;

    if (order.OrderStatus == Order::StatusCode::VOUCHER_COMPLETED) {
        // The end itself still counts as valid: at exactly ValidTo the time left is 0 minutes.
        // Afterwards the card shows the date the voucher's use began.
        if (nowUtc <= lane->ValidTo) {
            ValidityLabel = QStringLiteral("Voucher.Validity");
            ValidityValue = GetTimeLeft(std::chrono::seconds(nowUtc.secsTo(lane->ValidTo)));
            ValidityValueColor = ColorName::RemarkGreen;
        } else {
            ValidityLabel = QStringLiteral("Voucher.Used");
            ValidityValue = LongDate(lane->ValidFrom);
        }
    } else if (order.OrderStatus == Order::StatusCode::VOUCHER) {
        // Calendar days at the airport: a voucher can be activated through its last day.
        const QDate today = TimeManager::UTCToVarnholmTime(nowUtc).date();
        // Both sides are cut to local dates. A voucher valid until 08:00 on the 10th is still
        // offered at 20:00 that day and expires on the 11th.
        const QDate lastDay = TimeManager::UTCToVarnholmTime(order.ValidUntil).date();
        ValidityValue = LongDate(order.ValidUntil);
        if (today > lastDay) {
            ValidityLabel = QStringLiteral("Voucher.Expired");
        } else {
            ValidityLabel = QStringLiteral("Voucher.ValidUntil");
            ShouldShowStatusRow = true;
            StatusLabel = QStringLiteral("Voucher.Status");
            StatusValue = Text(QStringLiteral("Voucher.NotActivated"));
            StatusValueColor = ColorName::RemarkOrange;
        }
    }
}

// Shows one unit, rounded down: 7500 seconds give 2 hours with the 5 minutes dropped, 3540 give 59
// minutes, and 59 give 0 minutes. A negative duration also ends at 0 minutes.
QString VoucherVM::GetTimeLeft(std::chrono::seconds duration) {
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(duration).count();
    if (hours > 0) {
        return QString::number(hours) + Text(QStringLiteral("Voucher.ValidityHourSuffix"));
    }
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(duration).count() % 60;
    return QString::number(std::max<qint64>(minutes, 0)) + Text(QStringLiteral("Voucher.ValidityMinuteSuffix"));
}

QString VoucherVM::ValidityLabelLocalized() const {
    return TextOrEmpty(ValidityLabel);
}

QString VoucherVM::StatusLabelLocalized() const {
    return TextOrEmpty(StatusLabel);
}

}  // namespace varnholm::shopping
