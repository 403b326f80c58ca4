#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "shell/binding/IUIViewModel.h"
#include "shell/chrome/ColorName.h"
#include "shell/localisation/FormatManager.h"
#include "ui/styles/FlightCardStyle.h"

#include <functional>
#include <memory>
#include <optional>

namespace varnholm {

/// One flight of a flight list: its texts, remark chip, details and follow button.
class FlightCardVM : public BaseUIViewModel, public std::enable_shared_from_this<FlightCardVM> {
public:
    using ToggleDetailsCallback = std::function<void(const std::shared_ptr<FlightCardVM>&)>;

    FlightCardVM(const std::shared_ptr<const IFlightCardStyle>& card, ColorName backgroundColor,
                 ToggleDetailsCallback toggleDetails, bool initiallyExpanded, const FormatManager& formats);

    const QString Id;
    rx::ReactiveProperty<ColorName> BackgroundColor;
    rx::ReactiveProperty<QString> ScheduledDate;
    rx::ReactiveProperty<QString> ScheduledTime;
    rx::ReactiveProperty<std::optional<QString>> EstimatedTime;
    rx::ReactiveProperty<QString> Airports;
    rx::ReactiveProperty<QString> FlightNumbers;
    rx::ReactiveProperty<bool> ShowRemark;
    rx::ReactiveProperty<bool> RemarkHasBackground;
    rx::ReactiveProperty<ColorName> RemarkColor;
    rx::ReactiveProperty<std::optional<QString>> Remark;
    rx::ReactiveProperty<QString> Terminal;
    rx::ReactiveProperty<bool> ShowGate;
    rx::ReactiveProperty<QString> Gate;
    rx::ReactiveProperty<bool> ShowDetails;
    rx::ReactiveProperty<bool> ShowCheckIn;
    rx::ReactiveProperty<std::optional<QString>> CheckIn;
    rx::ReactiveProperty<bool> ShowBelt;
    rx::ReactiveProperty<std::optional<QString>> Belt;
    rx::ReactiveProperty<std::optional<QString>> BeltStatus;
    rx::ReactiveProperty<bool> IsFavorite;
    rx::ReactiveProperty<QString> ToggleMyFlightLabel;
    rx::ReactiveProperty<ColorName> ToggleMyFlightColor;

    /// Takes a newer card of the same flight, its place in the list and whether it is open;
    /// properties change only where the new card differs.
    void Update(const std::shared_ptr<const IFlightCardStyle>& card, ColorName backgroundColor, bool expanded,
                const FormatManager& formats);
    /// Follows or unfollows the flight; the follow state then changes through the card's stream.
    void ToggleMyFlight();
    /// Asks the list to open or close this card.
    void ToggleDetails();

private:
    void Fill(const IFlightCardStyle& card, const FormatManager& formats);

    std::shared_ptr<const IFlightCardStyle> card_;
    std::function<void(bool)> setFavorite_;
    ToggleDetailsCallback toggleDetails_;
    rx::CompositeDisposable subscriptions_;
};

}  // namespace varnholm
