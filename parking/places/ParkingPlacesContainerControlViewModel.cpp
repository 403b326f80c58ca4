/*
 * Loads halls, icon sheet, prices and configuration for a period and turns them into a list of
 * selectable tiles. UpdateDateSpan stores the period and starts a load through ForceRetry and
 * UpdateParkingHalls; a complete answer goes to OnLoaded, which reuses tiles where it can and then
 * makes sure a bookable one is selected if there is one. The selection itself lives in the tiles'
 * flags: toggleGroup_ turns them into an index, and UpdateSelected turns that index into
 * selected_.
 */
#include "parking/places/ParkingPlacesContainerControlViewModel.h"

#include "parking/common/ParkingEnvironment.h"
#include "parking/map/ParkingMapPresenter.h"
#include "platform/rx/CombineLatest.h"
#include "services/session/ErrorText.h"
#include "shell/navigation/ViewManager.h"
#include "shell/util/Debug.h"

#include <stdexcept>
#include <tuple>

namespace varnholm {

ParkingPlacesContainerControlViewModel::ParkingPlacesContainerControlViewModel() {
    // Both the index and the list feed UpdateSelected, because the same index can mean another
    // tile once the list has changed: index 0 over {A, B} is A, over {B, C} it is B.
    toggleGroup_.SelectedIndex().Subscribe(subscriptions_, [this](int) { UpdateSelected(); });
    ListItemViewModels.Subscribe(subscriptions_, [this](const std::vector<TilePtr>&) { UpdateSelected(); });
    SeeMapClickAction = [] {
        if (const auto manager = ViewManager::Instance()) {
            manager->AddContentPresenter<ParkingMapPresenter>(false);
        }
    };
}

void ParkingPlacesContainerControlViewModel::UpdateDateSpan(const QDateTime& start, const QDateTime& end) {
    // Both dates are stored before the load starts: ForceRetry reads StartDate back, and new tiles
    // are built on the two date properties.
    StartDate.SetValue(start);
    EndDate.SetValue(end);
    ForceRetry();
}

void ParkingPlacesContainerControlViewModel::ForceRetry() {
    UpdateParkingHalls(StartDate.Value());
}

void ParkingPlacesContainerControlViewModel::UpdateParkingHalls(const QDateTime& start) {
    const parking::ParkingEnvironment& environment = parking::ParkingEnvironment::Current();
    // Set before the sources are subscribed, since a source that answers at once would otherwise
    // have its false overwritten by this true.
    IsLoading.SetValue(true);
    // Clearing the flag first lets a second failure in a row show again: the view ignores repeated
    // values, and it sees true, false, true.
    IsRetryShowing.SetValue(false);
    // A source that is not set up counts as a failed load, so the user gets the retry and no
    // source is called.
    if (!environment.halls || !environment.iconSheet || !environment.prices || !environment.parkingConfig) {
        IsLoading.SetValue(false);
        IsRetryShowing.SetValue(true);
        return;
    }
    using Halls = parking::ParkingEnvironment::List<ParkingHall>;
    using Prices = parking::ParkingEnvironment::List<ParkingPrice>;
    // Only the answer for the latest period may reach the tiles: the previous load ends here.
    load_.Set(rx::CombineLatest(environment.halls(), environment.iconSheet(), environment.prices(start),
                                environment.parkingConfig())
                  .Subscribe(
                      [this](const std::tuple<Halls, SpriteSheetData, Prices, std::shared_ptr<ParkingConfig>>& all) {
                          IsLoading.SetValue(false);
                          const auto& [halls, sheet, prices, config] = all;
                          // An empty icon sheet is treated like a failed load, even when halls and
                          // prices have arrived; the tiles already listed stay.
                          if (sheet.Data.isEmpty()) {
                              IsRetryShowing.SetValue(true);
                              return;
                          }
                          IsRetryShowing.SetValue(false);
                          // Without a configuration the lead time of the previous load stays in
                          // force.
                          if (config) {
                              leadTime_.SetValue(config->LimitAsTimespan());
                          }
                          OnLoaded(ParkingHallAndDetails::Join(halls, sheet, prices));
                      },
                      [this](rx::Error error) {
                          IsLoading.SetValue(false);
                          IsRetryShowing.SetValue(true);
                          Debug::LogError(
                              QStringLiteral("ParkingPlaces failed to retrieve all necessary data from the server. "
                                             "Exception:") +
                              ErrorText(error));
                      }));
}

void ParkingPlacesContainerControlViewModel::OnLoaded(const std::vector<ParkingHallAndDetails>& halls) {
    // Tiles belong to halls by name: a hall keeps its tile (and its selection) across loads, a
    // hall no longer priced loses it and a newly priced one gains one.
    const std::vector<TilePtr>& existing = ListItemViewModels.Value();
    // The new list follows the order of the joined halls. With tiles {A, B} and halls B and C, it
    // becomes the old B followed by a new C, and A drops out.
    std::vector<TilePtr> tiles;
    for (const ParkingHallAndDetails& hall : halls) {
        TilePtr tile;
        for (const TilePtr& candidate : existing) {
            if (candidate->ParkingHallName == hall.Hall->Name) {
                tile = candidate;
                break;
            }
        }
        if (tile) {
            // A reused tile needs just its new prices: it has followed StartDate and EndDate since
            // it was built.
            tile->ParkingPrices.SetValue(hall.Prices);
        } else {
            tile =
                std::make_shared<ParkingPlaceControlViewModel>(hall, StartDate.AsObservable(), EndDate.AsObservable());
        }
        tiles.push_back(tile);
    }
    // Tiles are compared by pointer and position, so a load that brings the same halls in the same
    // order neither rebuilds the view's list nor touches the toggle group.
    if (tiles != existing) {
        for (const TilePtr& old : existing) {
            if (std::find(tiles.begin(), tiles.end(), old) == tiles.end()) {
                // A dropped tile gives up its selection while the group still follows the old
                // flags.
                old->IsSelected->SetValue(false);
            }
        }
        std::vector<ReactiveToggleGroup::Flag> flags;
        for (const TilePtr& tile : tiles) {
            flags.push_back(tile->IsSelected);
        }
        // The list goes first, so that an index reported by the group for the new flags is looked
        // up in the new tiles.
        ListItemViewModels.SetValue(tiles);
        toggleGroup_.SubscribeToToggleGroup(std::move(flags));
    }
    // Runs even when the list is unchanged, because new prices can alter which halls are full.
    FindSuitableInitialHall(selected_.Value());
}

bool ParkingPlacesContainerControlViewModel::HasSelectableHall() const {
    for (const TilePtr& tile : ListItemViewModels.Value()) {
        if (tile->Availability().Value() != Availability::Full) {
            return true;
        }
    }
    return false;
}

// With tiles A (full), B and C, a selected C stays, while a selected A or no selection leads to B.
// If all three are full, the selected one is cleared.
void ParkingPlacesContainerControlViewModel::FindSuitableInitialHall(const TilePtr& selected) {
    if (selected && selected->Availability().Value() != Availability::Full) {
        return;
    }
    for (const TilePtr& tile : ListItemViewModels.Value()) {
        if (tile->Availability().Value() != Availability::Full) {
            tile->IsSelected->SetValue(true);
            return;
        }
    }
    if (selected) {
        selected->IsSelected->SetValue(false);
    }
}

void ParkingPlacesContainerControlViewModel::UpdateSelected() {
    const int index = toggleGroup_.SelectedIndex().Value();
    const std::vector<TilePtr>& tiles = ListItemViewModels.Value();
    // The index can briefly point past a list that has just become shorter: index 2 with two tiles
    // gives null, as does a negative index.
    selected_.SetValue(index >= 0 && index < static_cast<int>(tiles.size()) ? tiles[static_cast<std::size_t>(index)]
                                                                            : nullptr);
}

}  // namespace varnholm
