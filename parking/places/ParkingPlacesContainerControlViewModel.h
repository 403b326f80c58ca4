#pragma once

#include "parking/places/ParkingPlaceControlViewModel.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "shell/binding/ICustomControlViewModel.h"
#include "shell/util/ReactiveToggleGroup.h"

#include <QDateTime>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace varnholm {

/// The hall list of the arrival and departure page: one selectable tile per hall that has prices
/// for the period, joined from the halls, the map's icon sheet, the prices and the lead time.
class ParkingPlacesContainerControlViewModel : public ICustomControlViewModel {
public:
    using TilePtr = std::shared_ptr<ParkingPlaceControlViewModel>;

    /// Loads nothing until it gets a period.
    ParkingPlacesContainerControlViewModel();

    /// UTC.
    rx::ReactiveProperty<QDateTime> StartDate;
    rx::ReactiveProperty<QDateTime> EndDate;
    rx::ReactiveProperty<bool> IsLoading{false};
    rx::ReactiveProperty<bool> IsRetryShowing{false};
    rx::ReactiveProperty<std::vector<TilePtr>> ListItemViewModels;
    /// The selected tile; null when nothing is selected.
    rx::ReadOnlyReactiveProperty<TilePtr> SelectedParkingPlace() const { return selected_.AsReadOnly(); }
    /// The configured pre-booking lead time, from each load.
    rx::ReadOnlyReactiveProperty<std::optional<std::chrono::seconds>> StartMinimumLimit() const {
        return leadTime_.AsReadOnly();
    }
    /// Opens the parking map.
    std::function<void()> SeeMapClickAction;

    void UpdateDateSpan(const QDateTime& start, const QDateTime& end);
    void ForceRetry();
    /// One load; a new one cancels the one still running.
    void UpdateParkingHalls(const QDateTime& start);
    /// Whether some tile is not full.
    bool HasSelectableHall() const;
    /// Keeps a bookable selection, else selects the first bookable tile, else nothing.
    void FindSuitableInitialHall(const TilePtr& selected);

private:
    void OnLoaded(const std::vector<ParkingHallAndDetails>& halls);
    void UpdateSelected();

    ReactiveToggleGroup toggleGroup_;
    rx::ReactiveProperty<TilePtr> selected_;
    rx::ReactiveProperty<std::optional<std::chrono::seconds>> leadTime_;
    rx::SerialDisposable load_;
    rx::CompositeDisposable subscriptions_;
};

}  // namespace varnholm
