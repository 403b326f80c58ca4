/*
 * Turns a period and a hall's price rows into the values its tile shows. A change of start, end or
 * rows runs ApplyPriceRow, which looks for the row matching the stay's length and publishes its
 * values one by one. The subscriptions capture this object and are kept in its own group.
 */
#include "parking/places/ParkingPlaceControlViewModel.h"

#include "parking/common/HallIcon.h"
#include "parking/common/ParkingPopups.h"
#include "parking/common/ParkingTexts.h"
#include "parking/common/QuendraParkingOrderUtils.h"

namespace varnholm {

ParkingPlaceControlViewModel::ParkingPlaceControlViewModel(const ParkingHallAndDetails& hall,
                                                           const rx::Observable<QDateTime>& start,
                                                           const rx::Observable<QDateTime>& end)
    : ParkingHallName(hall.Hall ? hall.Hall->Name : QString()),
      ParkingPrices(hall.Prices),
      T1DistanceString(hall.Hall ? hall.Hall->WalkToTerminal1 : QString()),
      T2DistanceString(hall.Hall ? hall.Hall->WalkToTerminal2 : QString()),
      HallImageSpriteModel(hall.SpriteModel) {
    // The sheet is decoded once per icon, not each time a tile view is built.
    HallImageSpriteModel.Subscribe(subscriptions_,
                                   [this](const SpriteModel& model) { hallImageSprite_.SetValue(HallIcon(model)); });
    start.Subscribe(subscriptions_, [this](const QDateTime& value) {
        startDate_.SetValue(value);
        ApplyPriceRow();
    });
    end.Subscribe(subscriptions_, [this](const QDateTime& value) {
        endDate_.SetValue(value);
        ApplyPriceRow();
    });
    ParkingPrices.Subscribe(subscriptions_, [this](const Prices&) { ApplyPriceRow(); });
}

void ParkingPlaceControlViewModel::ApplyPriceRow() {
    // Start and end arrive separately, and a date not yet received is invalid; until both are in,
    // the tile keeps its starting values.
    if (!startDate_.Value().isValid() || !endDate_.Value().isValid()) {
        return;
    }
    const int days = QuendraParkingOrderUtils::CalculateParkingDays(startDate_.Value(), endDate_.Value());
    std::shared_ptr<ParkingPrice> row;
    for (const auto& candidate : ParkingPrices.Value()) {
        // The length must match exactly: with rows for 1, 3 and 7 days, a stay of 3 takes the
        // second and a stay of 4 takes none.
        if (candidate && candidate->Duration == days) {
            row = candidate;
            break;
        }
    }
    if (!row) {
        // A stay the hall has no price for cannot be booked: an old price or 0 € would be charged.
        if (days >= 1) {
            // The old amounts stay in price_ and its neighbours, so readers must check HasPrice
            // before using them.
            hasPrice_.SetValue(false);
            availability_.SetValue(varnholm::Availability::Full);
        }
        // A count below 1 without a row changes nothing, as a new start can be paired for a moment
        // with the old end.
        return;
    }
    availability_.SetValue(row->Availability);
    price_.SetValue(row->Price);
    vatAmount_.SetValue(row->VatAmount);
    defaultPrice_.SetValue(row->DefaultPrice);
    // Raised after the amounts, so whoever reacts to it finds the new row's prices in place.
    hasPrice_.SetValue(true);
    std::optional<QString> label;
    if (!row->PricingLabel.empty()) {
        const auto entry = row->PricingLabel.find(ParkingTexts::LanguageCode());
        if (entry != row->PricingLabel.end()) {
            label = entry->second;
        } else {
            // The label exists but not in this language: any language beats a raw gap.
            label = row->PricingLabel.begin()->second;
        }
    }
    // Set even when the row has no label, which clears the one from the previous period.
    pricingLabel_.SetValue(label);
    campaign_.SetValue(row->Campaign);
}

void ParkingPlaceControlViewModel::ShowPriceInfoDialog() {
    // The label itself goes first, as blank text when there is none, followed by the general
    // explanation.
    ParkingPopups::ShowInfo(pricingLabel_.Value().value_or(QString()),
                            ParkingTexts::Text(QStringLiteral("Parking.PricingLabel.Description")));
}

}  // namespace varnholm
