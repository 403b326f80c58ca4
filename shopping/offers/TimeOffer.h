#pragma once

#include "services/models/Offer.h"
#include "services/storage/Service.h"

#include <QDateTime>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

namespace varnholm::shopping {

/// An offer the traveller received: when it arrived, how long it stays on show and when it
/// expires. Every time here is read on the device's own clock, the clock `ReceivedAt` came from.
struct TimeOffer {
    QString ID;
    QDateTime ReceivedAt;
    bool HasBeenOpened = false;
    std::shared_ptr<varnholm::Offer> Offer;
    std::shared_ptr<varnholm::Service> Service;
    std::chrono::seconds DisplayTime = std::chrono::hours(10);

    bool IsCurrent(const QDateTime& now) const { return ReceivedAt.addSecs(DisplayTime.count()) > now; }
    QDateTime SortDateTime() const { return ReceivedAt; }
    /// Absent for an offer without an expiry.
    std::optional<bool> HasExpired(const QDateTime& now) const {
        if (!Offer || !Offer->ExpiryTimeSeconds) {
            return std::nullopt;
        }
        return ReceivedAt.secsTo(now) > *Offer->ExpiryTimeSeconds;
    }
    /// The time to the expiry as a duration text, or nothing without an expiry.
    std::optional<QString> ExpirationTimeString(const QDateTime& now) const;
    /// The time left to the expiry, or nothing without one.
    std::optional<std::chrono::seconds> TimeToExpiry(const QDateTime& now) const {
        if (!Offer || !Offer->ExpiryTimeSeconds) {
            return std::nullopt;
        }
        return std::chrono::seconds(now.secsTo(ReceivedAt.addSecs(*Offer->ExpiryTimeSeconds)));
    }
};

/// The device's clock now, which offers are measured on.
QDateTime DeviceNow();

}  // namespace varnholm::shopping
