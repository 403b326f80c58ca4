#pragma once

#include "services/models/Cents.h"
#include "services/pictures/SpriteModel.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace varnholm {

/// What the arrival and departure page chose: the period, the hall and its price.
struct ParkingSelection {
    /// UTC.
    QDateTime StartDate;
    /// UTC.
    QDateTime EndDate;
    SpriteModel HallIcon;
    QString SelectedHallName;
    Cents PriceInCents = 0;
    Cents TotalVatInCents = 0;
    std::optional<int> CampaignId;

    /// Whole days from start to end in UTC, rounded up.
    int DurationInDays() const;
};

}  // namespace varnholm
