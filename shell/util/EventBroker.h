#pragma once

#include "platform/rx/Subject.h"

#include <memory>
#include <typeinfo>

namespace varnholm {

/// The base of every event on the in-app bus; events carry no payload, only their type.
struct BaseEvent {
    virtual ~BaseEvent() = default;
};

/// Published each time the home screen is initialised.
struct UserIsOnHomeScreenEvent final : BaseEvent {};
/// Published each time a receipt or offer details screen is initialised.
struct UserOpensAReceiptEvent final : BaseEvent {};
struct UserAddsOrRemovesAFlightEvent final : BaseEvent {};
struct UserSearchesFlightsEvent final : BaseEvent {};

using EventPointer = std::shared_ptr<const BaseEvent>;

/// The in-app publish and subscribe bus. It keeps no events: one published while nobody listens
/// is lost. Delivers on the publishing thread (the main thread). Owned by the app object.
class EventBroker {
public:
    /// The running app's bus.
    static std::shared_ptr<EventBroker> Instance();

    void Publish(EventPointer event) const { subscriptions_.OnNext(event); }

    template <class Event>
    void Publish() const {
        Publish(std::make_shared<const Event>());
    }

    [[nodiscard]] rx::Disposable Subscribe(std::function<void(const EventPointer&)> onEvent) const {
        return subscriptions_.Subscribe(std::move(onEvent));
    }

    rx::Observable<EventPointer> AsObservable() const { return subscriptions_.AsObservable(); }

private:
    rx::Subject<EventPointer> subscriptions_;
};

}  // namespace varnholm
