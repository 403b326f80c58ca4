#pragma once

#include "parking/places/ParkingHallAndDetails.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/scene/Texture.h"
#include "shell/binding/ICustomControlViewModel.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace varnholm {

/// One hall's tile in the hall list: its distances, icon, availability and price for the period.
class ParkingPlaceControlViewModel : public ICustomControlViewModel {
public:
    using Prices = std::vector<std::shared_ptr<ParkingPrice>>;

    /// Follows the list's period (UTC) from `start` and `end`.
    ParkingPlaceControlViewModel(const ParkingHallAndDetails& hall, const rx::Observable<QDateTime>& start,
                                 const rx::Observable<QDateTime>& end);

    const QString ParkingHallName;
    rx::ReactiveProperty<Prices> ParkingPrices;
    rx::ReactiveProperty<QString> T1DistanceString;
    rx::ReactiveProperty<QString> T2DistanceString;
    rx::ReactiveProperty<QString> T1DistanceExplanationKey{QStringLiteral("Parking.SelectArea.T1DistanceExplanation")};
    rx::ReactiveProperty<QString> T2DistanceExplanationKey{QStringLiteral("Parking.SelectArea.T2DistanceExplanation")};
    /// The icon's place in the map's sheet.
    rx::ReactiveProperty<SpriteModel> HallImageSpriteModel;
    /// The icon cut from the sheet; none when the sheet lacks it.
    rx::ReadOnlyReactiveProperty<std::optional<scene::Sprite>> HallImageSprite() const {
        return hallImageSprite_.AsReadOnly();
    }
    /// Shared with the list's toggle group.
    const std::shared_ptr<rx::ReactiveProperty<bool>> IsSelected = std::make_shared<rx::ReactiveProperty<bool>>(false);

    rx::ReadOnlyReactiveProperty<QDateTime> StartDate() const { return startDate_.AsReadOnly(); }
    rx::ReadOnlyReactiveProperty<QDateTime> EndDate() const { return endDate_.AsReadOnly(); }
    rx::ReadOnlyReactiveProperty<varnholm::Availability> Availability() const { return availability_.AsReadOnly(); }
    /// Whether a price row applies to the period; without one the tile shows no price.
    rx::ReadOnlyReactiveProperty<bool> HasPrice() const { return hasPrice_.AsReadOnly(); }
    rx::ReadOnlyReactiveProperty<Cents> Price() const { return price_.AsReadOnly(); }
    rx::ReadOnlyReactiveProperty<Cents> VatAmount() const { return vatAmount_.AsReadOnly(); }
    rx::ReadOnlyReactiveProperty<Cents> DefaultPrice() const { return defaultPrice_.AsReadOnly(); }
    rx::ReadOnlyReactiveProperty<std::optional<QString>> PricingLabel() const { return pricingLabel_.AsReadOnly(); }
    rx::ReadOnlyReactiveProperty<std::shared_ptr<ParkingCampaign>> Campaign() const { return campaign_.AsReadOnly(); }

    /// Explains the pricing label in a one-button popup.
    void ShowPriceInfoDialog();

private:
    void ApplyPriceRow();

    rx::ReactiveProperty<std::optional<scene::Sprite>> hallImageSprite_;
    rx::ReactiveProperty<QDateTime> startDate_;
    rx::ReactiveProperty<QDateTime> endDate_;
    rx::ReactiveProperty<varnholm::Availability> availability_{varnholm::Availability::Free};
    rx::ReactiveProperty<bool> hasPrice_{false};
    rx::ReactiveProperty<Cents> price_{0};
    rx::ReactiveProperty<Cents> vatAmount_{0};
    rx::ReactiveProperty<Cents> defaultPrice_{0};
    rx::ReactiveProperty<std::optional<QString>> pricingLabel_;
    rx::ReactiveProperty<std::shared_ptr<ParkingCampaign>> campaign_;
    rx::CompositeDisposable subscriptions_;
};

}  // namespace varnholm
