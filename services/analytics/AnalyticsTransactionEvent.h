#pragma once

#include <QString>

namespace varnholm {

/// A completed purchase of one kind of order; prices in cents.
struct AnalyticsTransactionEvent {
    QString TransactionId;
    QString Affiliation;
    int PriceInCents = 0;
    int Tax = 0;
    QString Currency;

    bool operator==(const AnalyticsTransactionEvent&) const = default;
};

/// One line of a completed purchase; price in cents.
struct AnalyticsTransactionItem {
    QString TransactionId;
    QString Name;
    int PriceInCents = 0;
    int Quantity = 0;
    QString ItemCode;
    QString Currency;

    bool operator==(const AnalyticsTransactionItem&) const = default;
};

}  // namespace varnholm
