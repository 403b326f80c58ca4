/*
 * Computes the price, the VAT-independent total texts and the receipt rows of an add-on sold per
 * passenger. Texts are formatted through the current ModelContext, which also supplies the server
 * time. The passenger list must be complete before the receipt rows are first read, since they are
 * built once and kept.
 */
#include "services/models/PremiumLaneOrder.h"

#include "services/models/ModelContext.h"

namespace varnholm {

PremiumLaneOrder::PremiumLaneOrder(Cents priceCentsPerPassenger, Cents vatPerPassenger)
    : pricePerPassenger_(priceCentsPerPassenger), vatPerPassenger_(vatPerPassenger) {}

QString PremiumLaneOrder::ValidityPeriodStartDateString() const {
    return ValidFrom.toUTC().toString(QStringLiteral("dd.MM."));
}

QString PremiumLaneOrder::ValidityPeriodStartString() const {
    const QDateTime from = ValidFrom.toUTC();
    return QStringLiteral("%1 from %2")
        .arg(from.toString(QStringLiteral("dd.MM.yyyy")), from.toString(QStringLiteral("HH:mm")));
}

QString PremiumLaneOrder::TotalPriceString() const {
    return ModelContext::Current().Formats().GetPriceString(TotalPrice());
}

bool PremiumLaneOrder::IsCurrent() const {
    // Compares dates, not times: with ValidTo at 08:00 UTC on 10 May, the order is still current
    // at 23:59 UTC that day.
    return ModelContext::Current().ServerUtcNow().toUTC().date() <= ValidTo.toUTC().date();
}

Cents PremiumLaneOrder::TotalPrice() const {
    // A stored total wins even when it is 0; without one, two passengers at 1500 give 3000.
    return storedTotal_.value_or(pricePerPassenger_ * Cents(PremiumLanePassengers.size()));
}

const std::vector<ReceiptDetailRow>& PremiumLaneOrder::ReceiptDetails() const {
    if (!receiptDetails_) {
        const QString value = pricePerPassenger_ > 0
                                  ? ModelContext::Current().Formats().GetPriceString(pricePerPassenger_)
                                  : QString(QLatin1String(""));
        // Filled before the loop so that an order without passengers also caches its empty list.
        receiptDetails_.emplace();
        for (const PremiumLanePassenger& passenger : PremiumLanePassengers) {
            receiptDetails_->push_back({passenger.NameString(), value});
        }
    }
    return *receiptDetails_;
}

}  // namespace varnholm
