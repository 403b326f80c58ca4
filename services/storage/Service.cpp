/*
 * Tells a service's kind from the runtime type of its store, and fetches that store again on
 * request. The kind picks the fetcher, the service's id is passed as the store id, and the result
 * goes into the store property before subscribers get it.
 */
#include "services/storage/Service.h"

namespace varnholm {
namespace {

template <class S>
rx::Observable<std::shared_ptr<IStore>> AsStore(rx::Observable<std::shared_ptr<S>> source) {
    // Converts each store to the interface pointer and passes errors and completion through, so
    // that both fetchers yield one observable type.
    return rx::Observable<std::shared_ptr<IStore>>::Create([source](rx::Emitter<std::shared_ptr<IStore>> out) {
        return source.Subscribe([out](const std::shared_ptr<S>& store) { out.OnNext(store); },
                                [out](rx::Error error) { out.OnError(error); }, [out] { out.OnCompleted(); });
    });
}

}  // namespace

Service::Service(std::shared_ptr<const AirportService> service, std::shared_ptr<IStore> store, StoreFetchers fetchers)
    : _underlyingService(std::move(service)), _store(std::move(store)), fetchers_(std::move(fetchers)) {}

Service::StoreType Service::Type() const {
    // With no store, every cast below gives null and the result is None.
    const IStore* store = _store.Value().get();
    if (dynamic_cast<const ClickAndCollectStore*>(store)) {
        return StoreType::ClicknCollect;
    }
    if (dynamic_cast<const ToGoStore*>(store)) {
        return StoreType::PreOrder;
    }
    if (dynamic_cast<const LoungeStore*>(store)) {
        return StoreType::Lounge;
    }
    return StoreType::None;
}

rx::Observable<std::shared_ptr<IStore>> Service::UpdateStoreObservable() {
    return rx::Observable<std::shared_ptr<IStore>>::Create(
        [this, alive = std::weak_ptr(alive_)](rx::Emitter<std::shared_ptr<IStore>> out) {
            // This runs at subscription, when the service may already be gone, so the token is
            // checked before any member is touched.
            if (!alive.lock()) {
                out.OnCompleted();
                return rx::Disposable();
            }
            // The default for kinds without a fetcher: it completes without a value.
            rx::Observable<std::shared_ptr<IStore>> fetch =
                rx::Observable<std::shared_ptr<IStore>>::Create([](rx::Emitter<std::shared_ptr<IStore>> none) {
                    none.OnCompleted();
                    return rx::Disposable();
                });
            if (Type() == StoreType::ClicknCollect && fetchers_.clickAndCollect) {
                fetch = AsStore(fetchers_.clickAndCollect(Id()));
            } else if (Type() == StoreType::Lounge && fetchers_.lounge) {
                fetch = AsStore(fetchers_.lounge(Id()));
            }
            return fetch.Subscribe(
                [this, alive, out](const std::shared_ptr<IStore>& store) {
                    // The reply can arrive after the service is gone; the store is then passed on
                    // but not kept. A null store is also passed on, and the property keeps its
                    // value.
                    if (alive.lock() && store) {
                        _store.SetValue(store);
                    }
                    out.OnNext(store);
                    // One value ends the stream, even if the fetch itself stays open.
                    out.OnCompleted();
                },
                [out](rx::Error error) { out.OnError(error); }, [out] { out.OnCompleted(); });
        });
}

}  // namespace varnholm
