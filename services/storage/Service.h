#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "services/backend/AirportService.h"
#include "services/models/StoreModels.h"
#include "shell/chrome/SearchDatabase.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace varnholm {

/// An entry of the airport services directory: the backend's service joined with the store that
/// sells through it, if any.
class Service final : public ISearchable {
public:
    enum class StoreType { None = 0, ClicknCollect = 1, PreOrder = 2, Lounge = 3 };

    /// Fetches a store afresh from the backend, bypassing the store caches.
    struct StoreFetchers {
        std::function<rx::Observable<std::shared_ptr<ClickAndCollectStore>>(const QString& storeId)> clickAndCollect;
        std::function<rx::Observable<std::shared_ptr<LoungeStore>>(const QString& storeId)> lounge;
    };

    Service(std::shared_ptr<const AirportService> service, std::shared_ptr<IStore> store, StoreFetchers fetchers);

    const AirportService& UnderlyingService() const { return *_underlyingService; }
    rx::ReadOnlyReactiveProperty<std::shared_ptr<IStore>> Store() const { return _store.AsReadOnly(); }
    /// The service's id, which is also its store's id.
    QString Id() const { return _underlyingService->Id; }
    StoreType Type() const;
    QStringList GetSearchTerms() const override { return _underlyingService->GetSearchTerms(); }

    /// Fetches the store of a click-and-collect or lounge service again and puts it into Store; ends
    /// at once without a value for the other kinds. A failure leaves Store as it was.
    rx::Observable<std::shared_ptr<IStore>> UpdateStoreObservable();

private:
    std::shared_ptr<const AirportService> _underlyingService;
    rx::ReactiveProperty<std::shared_ptr<IStore>> _store;
    StoreFetchers fetchers_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace varnholm
