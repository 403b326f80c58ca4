// The followed-flights half of UserData: synchronisation with the backend, following and unfollowing.
#include "services/session/ErrorText.h"
#include "services/session/UserData.h"

#include "platform/rx/Catch.h"
#include "platform/rx/DistinctUntilChanged.h"
#include "platform/rx/Do.h"
#include "platform/rx/Filter.h"
#include "platform/rx/FlatMap.h"
#include "platform/rx/Retry.h"
#include "platform/rx/Return.h"
#include "platform/rx/Switch.h"
#include "platform/rx/Take.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/push/PushNotificationManager.h"
#include "shell/util/Debug.h"

#include <algorithm>

namespace varnholm {
namespace {

using namespace std::chrono_literals;

// 304 means "not modified", so a registration that changed nothing still lets the flight fetch go
// on: 204 and 304 pass, 302 and 404 do not.
bool IsSuccessfulStatus(int status) {
    return (status >= 200 && status <= 299) || status == 304;
}

}  // namespace

void UserData::StartFollowedFlightsSync() {
    // One "not logged in" first, then every distinct login state; each starts its own sync and drops
    // the delivery of the one before.
    const auto states = rx::Observable<bool>::Create([weak = weak_from_this()](rx::Emitter<bool> out) {
        out.OnNext(false);
        const auto self = weak.lock();
        if (!self) {
            return rx::Disposable();
        }
        // Each token refresh sets the login state to true again; the distinct filter keeps that
        // from starting another sync.
        return (self->isLoggedIn_.AsObservable() | rx::DistinctUntilChanged()).Subscribe([out](bool loggedIn) {
            out.OnNext(loggedIn);
        });
    });
    flightSync_.Set(
        (states | rx::SwitchMap([weak = weak_from_this()](bool loggedIn) {
             const auto self = weak.lock();
             return self ? self->SynchroniseFor(loggedIn) : rx::Empty<UserDataBackend::FlightList>();
         })).Subscribe([this](const UserDataBackend::FlightList& flights) { StoreMyFlightsAsFavorites(flights); }));
}

rx::Observable<UserDataBackend::FlightList> UserData::SynchroniseFor(bool loggedIn) {
    const auto weak = weak_from_this();
    // Errors are logged and turned into an empty stream. An error let through would end the whole
    // switched stream, and later logins or logouts would no longer start a sync.
    const auto fetchFailed = [weak](rx::Error error) {
        if (const auto self = weak.lock()) {
            Debug::LogErrorFormat(QStringLiteral("Failed to get my flights: {0}"), {self->Masked(ErrorText(error))});
        }
        return rx::Empty<UserDataBackend::FlightList>();
    };
    if (loggedIn) {
        // The login state may arrive here after the access data has been cleared; then there is
        // nothing to ask for.
        if (!userAccessData_.Value()) {
            return rx::Empty<UserDataBackend::FlightList>();
        }
        return MyFlightsWithValidToken() | rx::Catch(fetchFailed);
    }
    UpdateAnonymousUserRequest request;
    request.UniqueDeviceToken = record_.uniqueDeviceToken;
    // Push may not exist yet while the app starts; the request then goes out without the push
    // token and endpoint.
    if (PushNotificationManager* push = deps_.push ? deps_.push() : nullptr) {
        request.DevicePushToken = push->Status().Token;
        request.DeviceArn = push->Status().TrevalisEndpointArn;
    }
    request.DevicePlatform = deps_.platform;
    const QUuid device = record_.uniqueDeviceToken;
    // This stream is only subscribed to below, once the anonymous user has been updated with a
    // successful status. If that update fails, no list arrives and the followed flights stay as
    // they are.
    const auto fetch = deps_.backend.GetMyFlightsAnonymous(device) | rx::Catch(fetchFailed);
    return deps_.backend.UpdateAnonymousUser(request) | rx::Catch([weak, device](rx::Error error) {
               if (const auto self = weak.lock()) {
                   Debug::LogErrorFormat(
                       QStringLiteral("Failed to update anonymous user {0}: {1}"),
                       {self->Masked(device.toString(QUuid::WithoutBraces)), self->Masked(ErrorText(error))});
               }
               return rx::Empty<int>();
           }) |
           rx::FlatMap([fetch](int status) {
               return IsSuccessfulStatus(status) ? fetch : rx::Empty<UserDataBackend::FlightList>();
           });
}

rx::Observable<UserDataBackend::FlightList> UserData::MyFlightsWithValidToken() {
    UserDataBackend& backend = deps_.backend;
    // An expired token is refreshed before the list is requested. The lambda holds the backend,
    // not this object, so a pending request does not keep UserData alive.
    return GetUserAccessData() | rx::FlatMap([&backend](const AccessDataPtr& access) {
               return backend.GetMyFlights(access ? access->accessToken : QString());
           });
}

void UserData::StoreMyFlightsAsFavorites(const UserDataBackend::FlightList& flights) {
    if (!flights) {
        return;  // an absent list is no news; it never clears the followed flights
    }
    // Flights are matched by Tag, as the backend's records are different objects from the followed
    // ones.
    const auto listedByBackend = [&flights](const Flight& flight) {
        return std::any_of(flights->begin(), flights->end(),
                           [&flight](const auto& record) { return record && record->Tag == flight.Tag; });
    };
    // Local flights that the backend does not list are kept, and the backend's list follows in its
    // own order. With A and C local, B not local, and a backend list of C and D, the result is A,
    // C, D: B is dropped and C comes from the backend's record.
    FlightList kept;
    for (const auto& flight : record_.favoriteFlights) {
        if (flight && flight->IsLocal && !listedByBackend(*flight)) {
            kept.push_back(flight);
        }
    }
    for (const auto& record : *flights) {
        if (record) {
            if (auto flight = record->ToSpecificFlight()) {
                kept.push_back(std::move(flight));
            }
        }
    }
    // The record is replaced before observers are told, so one that calls IsFlightFavorite during
    // the notification gets an answer from the new list.
    record_.favoriteFlights = std::move(kept);
    PublishFavorites();
    Save();
}

void UserData::PublishFavorites() {
    FlightList present;
    std::copy_if(record_.favoriteFlights.begin(), record_.favoriteFlights.end(), std::back_inserter(present),
                 [](const auto& flight) { return flight != nullptr; });
    // Observers are told even when the list compares equal to the last one. Null entries, which a
    // loaded file may contain, are left out of what they see.
    favorites_.SetValueAndForceNotify(present);
}

rx::Observable<rx::Unit> UserData::UpdateMyFlights() {
    // Nothing is asked until someone subscribes, and the login state is read at that moment, not
    // when the method is called.
    return rx::Observable<rx::Unit>::Create([weak = weak_from_this()](rx::Emitter<rx::Unit> out) {
        const auto self = weak.lock();
        if (!self) {
            out.OnCompleted();
            return rx::Disposable();
        }
        const auto source = self->userAccessData_.Value()
                                ? self->MyFlightsWithValidToken()
                                : self->deps_.backend.GetMyFlightsAnonymous(self->record_.uniqueDeviceToken);
        // The change count is taken along with the request. If it was 4 when asked and the user
        // follows a flight meanwhile, it is 5 on arrival and the list is dropped; the caller still
        // gets its value, since that is sent on completion. A login or logout in between ends in
        // an error instead.
        return self->WithinSession(source).Subscribe(
            [weak, asked = self->favoriteChanges_](const UserDataBackend::FlightList& flights) {
                // A follow or unfollow since the request would be undone by this older list.
                if (const auto alive = weak.lock(); alive && alive->favoriteChanges_ == asked) {
                    alive->StoreMyFlightsAsFavorites(flights);
                }
            },
            [weak, out](rx::Error error) {
                if (const auto alive = weak.lock()) {
                    Debug::LogErrorFormat(QStringLiteral("UpdateMyFlights failed to get my flights: {0}"),
                                          {alive->Masked(ErrorText(error))});
                }
                // Unlike the background sync, this path passes the error on, so the caller can
                // tell a failed update from a finished one.
                out.OnError(error);
            },
            [out] {
                out.OnNext(rx::Unit{});
                out.OnCompleted();
            });
    });
}

bool UserData::IsFlightFavorite(const FlightBase* flight) const {
    // Two objects with the same Tag count as the same flight; a null flight is never a favorite.
    return flight && std::any_of(record_.favoriteFlights.begin(), record_.favoriteFlights.end(),
                                 [flight](const auto& followed) { return followed && followed->Tag == flight->Tag; });
}

void UserData::AddToFavorites(const std::shared_ptr<Flight>& flight) {
    if (!flight) {
        return;
    }
    record_.favoriteFlights.push_back(flight);
    // Raised before the request goes out, so that a list UpdateMyFlights asked for earlier cannot
    // remove the new flight again.
    ++favoriteChanges_;
    flight->IsDeparture() ? deps_.analytics.AddDepartureFlight() : deps_.analytics.AddArrivalFlight();

    const QString tag = flight->Tag;
    const auto failed = [weak = weak_from_this()](rx::Error error) {
        if (const auto self = weak.lock()) {
            Debug::LogErrorFormat(QStringLiteral("UserData AddToFavorites: Backend request failed: {0}"),
                                  {self->Masked(ErrorText(error))});
        }
    };
    // The follow takes effect on the device without waiting for the backend; a failed request is
    // logged and the flight stays in the list. When logged in, the call gets its token from
    // GetUserAccessData, so it may wait for a refresh first.
    if (isLoggedIn_.Value()) {
        UserDataBackend& backend = deps_.backend;
        requests_.Run<int>(GetUserAccessData() | rx::FlatMap([&backend, tag](const AccessDataPtr& access) {
                               return backend.AddMyFlight(tag, access ? access->accessToken : QString());
                           }),
                           {}, failed);
    } else {
        requests_.Run<int>(deps_.backend.AddMyFlightAnonymous(tag, record_.uniqueDeviceToken), {}, failed);
    }
    if (PushNotificationManager* push = deps_.push ? deps_.push() : nullptr) {
        (void)push->SubscribeAsObservable(flight->SNSTopic());  // the operation sends once by itself
    }
    PublishFavorites();
    Save();
}

void UserData::RemoveFromFavorites(const std::shared_ptr<Flight>& flight) {
    if (!flight) {
        return;
    }
    auto& flights = record_.favoriteFlights;
    const auto found = std::find_if(flights.begin(), flights.end(), [&flight](const auto& followed) {
        return followed && followed->Tag == flight->Tag;
    });
    // Analytics count a removal only if the flight was in the list. The backend and push are told
    // in either case, so a flight known only to them is removed there too.
    if (found != flights.end()) {
        (*found)->IsDeparture() ? deps_.analytics.RemoveDepartureFlight() : deps_.analytics.RemoveArrivalFlight();
        flights.erase(found);
    }
    // Raised even when nothing was found, because a removal still goes to the backend and a list
    // requested earlier may contain the flight.
    ++favoriteChanges_;

    const QString tag = flight->Tag;
    const auto failed = [weak = weak_from_this()](rx::Error error) {
        if (const auto self = weak.lock()) {
            Debug::LogErrorFormat(QStringLiteral("UserData RemoveFromFavorites: Backend request failed: {0}"),
                                  {self->Masked(ErrorText(error))});
        }
    };
    if (isLoggedIn_.Value()) {
        UserDataBackend& backend = deps_.backend;
        requests_.Run<int>(GetUserAccessData() | rx::FlatMap([&backend, tag](const AccessDataPtr& access) {
                               return backend.RemoveMyFlight(tag, access ? access->accessToken : QString());
                           }),
                           {}, failed);
    } else {
        requests_.Run<int>(deps_.backend.RemoveMyFlightAnonymous(tag, record_.uniqueDeviceToken), {}, failed);
    }
    if (PushNotificationManager* push = deps_.push ? deps_.push() : nullptr) {
        (void)push->UnsubscribeAsObservable(flight->SNSTopic());
    }
    PublishFavorites();
    Save();
}

rx::Disposable UserData::MigratePushSubscriptionsOnceLanguageIsReady(const rx::Observable<bool>& languageInitialized) {
    // Only the first true counts: for false, true, true the migration runs once, at the second
    // value. The weak pointer lets the wait outlive this object without effect.
    return (languageInitialized | rx::Filter([](bool ready) { return ready; }) | rx::Take(1))
        .Subscribe([weak = weak_from_this()](bool) {
            if (const auto self = weak.lock()) {
                self->MigratePushSubscriptions();
            }
        });
}

void UserData::MigratePushSubscriptions() {
    PushNotificationManager* push = deps_.push ? deps_.push() : nullptr;
    if (!push) {
        return;
    }
    // The topics are copied first, because subscribing and forgetting may change the map that
    // would otherwise be iterated.
    std::vector<QString> topics;
    for (const auto& [topic, subscription] : push->Status().Subscriptions) {
        topics.push_back(topic);
    }
    for (const QString& topic : topics) {
        // The logging sits inside the retry, so each failed attempt writes a line, not just the
        // last. Every topic retries by itself, and one that fails does not hold up the others.
        const auto attempt =
            push->SubscribeAsObservable(topic) | rx::DoOnError([topic](rx::Error) {
                Debug::LogErrorFormat(QStringLiteral("Failed to migrate push subscription with topic {0} to Trevalis."),
                                      {topic});
            }) |
            rx::RetryWithDelay(deps_.clock, 300ms, 3);
        // The old subscription is forgotten only when the new one has delivered a result; after a
        // final failure it is left in the push status. The error handler is empty because the
        // attempts have already been logged.
        requests_.Run<QString>(
            attempt,
            [weak = weak_from_this(), topic](const QString&) {
                const auto self = weak.lock();
                if (PushNotificationManager* manager = self && self->deps_.push ? self->deps_.push() : nullptr) {
                    manager->ForgetOldSubscription(topic);
                }
            },
            [](rx::Error) {});
    }
}

}  // namespace varnholm
