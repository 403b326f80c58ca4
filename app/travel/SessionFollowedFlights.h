/*
 * Forwards every followed-flight call to the shared UserData, which holds the state, so changes
 * made here and elsewhere in the session meet in one place. The adapter keeps no list of its own
 * and must be given a non-null user.
 */
#pragma once

#include "services/session/UserData.h"
#include "travel/common/TravelServices.h"

#include <memory>

namespace varnholm {

/// The followed flights as the session keeps them.
class SessionFollowedFlights final : public IFollowedFlights {
public:
    explicit SessionFollowedFlights(std::shared_ptr<UserData> user) : user_(std::move(user)) {}

    rx::Observable<FlightList> Favorites() const override { return user_->Favorites().AsObservable(); }
    bool IsFlightFavorite(const FlightBase* flight) const override { return user_->IsFlightFavorite(flight); }
    void AddToFavorites(const std::shared_ptr<Flight>& flight) override { user_->AddToFavorites(flight); }
    void RemoveFromFavorites(const std::shared_ptr<Flight>& flight) override { user_->RemoveFromFavorites(flight); }
    rx::Observable<rx::Unit> UpdateMyFlights() override { return user_->UpdateMyFlights(); }

private:
    std::shared_ptr<UserData> user_;
};

}  // namespace varnholm
