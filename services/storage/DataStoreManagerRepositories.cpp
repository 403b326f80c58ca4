// The repository half of DataStoreManager: every repository bound to the backend operations that fill it.
#include "services/storage/DataStoreManager.h"

#include "platform/rx/FlatMap.h"
#include "platform/rx/Map.h"
#include "platform/rx/Take.h"
#include "platform/rx/Zip.h"
#include "services/backend/TrevalisAPI.h"
#include "services/session/UserData.h"

#include <set>

namespace varnholm {
namespace {

/// A list reply as one model: the repositories that cache a whole list under one key hold it so.
template <class T>
rx::Observable<std::shared_ptr<std::vector<std::shared_ptr<T>>>> AsOneModel(
    rx::Observable<std::vector<std::shared_ptr<T>>> list) {
    // Copies the vector but not its elements: the new model shares them with the reply.
    return list | rx::Map([](const std::vector<std::shared_ptr<T>>& items) {
               return std::make_shared<std::vector<std::shared_ptr<T>>>(items);
           });
}

}  // namespace

// Everything happens on subscription: the user is looked up then, so an observable built before
// login works once somebody is logged in. The lambda copies user_ and does not capture the store
// itself.
template <class T>
rx::Observable<T> DataStoreManager::WithAccessToken(std::function<rx::Observable<T>(const QString& token)> call) const {
    // Asked in one session, stored in no other: a fetch that outlives a logout fails instead.
    return rx::Observable<T>::Create([user = user_, call](rx::Emitter<T> out) -> rx::Disposable {
        const std::shared_ptr<UserData> session = user ? user() : nullptr;
        if (!session) {
            out.OnError(std::make_exception_ptr(std::runtime_error("Nobody is logged in")));
            return {};
        }
        const auto request = session->GetUserAccessData() | rx::FlatMap([call](const UserData::AccessDataPtr& access) {
                                 return call(access->accessToken);
                             });
        // The session check wraps the token lookup and the call together, so a session change
        // during either one turns the next value into an error.
        return session->WithinSession(request).Subscribe([out](const T& value) { out.OnNext(value); },
                                                         [out](rx::Error error) { out.OnError(error); },
                                                         [out] { out.OnCompleted(); });
    });
}

// Requires api_ to be set. The lambdas capture the local reference by reference, which binds them
// to the API object itself, so they stay valid after this method returns. In the longer calls the
// arguments are a fetch by id, the function that reads a model's key, and a fetch of the whole
// list; nullptr stands where the repository is given no such operation.
void DataStoreManager::BuildRepositories() {
    const TrevalisAPI& api = *api_;
    const Clock& clock = clock_;

    Departures = std::make_unique<ModelRepository<Departure, QString>>(
        clock, nullptr, [](const Departure& d) { return d.Tag; }, [&api] { return api.GetDepartures(); }, 1);
    Arrivals = std::make_unique<ModelRepository<Arrival, QString>>(
        clock, nullptr, [](const Arrival& a) { return a.Tag; }, [&api] { return api.GetArrivals(); }, 1);
    Services = std::make_unique<ModelRepository<Service, QString>>(
        clock, nullptr, [](const Service& s) { return s.Id(); }, [this] { return GetServices(); }, 5);
    ServiceCategories = std::make_unique<ModelRepository<ServiceCategory, QString>>(
        clock, nullptr, [](const ServiceCategory& c) { return c.Id; }, [&api] { return api.GetServiceCategories(); },
        30);
    LocalizationData = std::make_unique<EnumFriendlyModelRepository<LocalizedStringData, SupportedAppLanguage>>(
        clock, nullptr, [](const LocalizedStringData& d) { return d.LanguageCode; },
        [&api] { return api.GetTranslations(); }, 30);
    ParkingHalls = std::make_unique<ModelRepository<ParkingHall, QString>>(
        clock, nullptr, [](const ParkingHall& h) { return h.Name; }, [&api] { return api.GetParkingHalls(); }, 30);
    Orders = std::make_unique<ModelRepository<Order, int>>(
        clock,
        [this, &api](const int& id) {
            // The model type is spelled out because it cannot be deduced from a lambda passed as a
            // std::function. The id is captured by value, since the request runs on subscription,
            // when the caller's reference may be gone.
            return WithAccessToken<std::shared_ptr<Order>>(
                [&api, id](const QString& token) { return api.GetOrder(token, id); });
        },
        [](const Order& o) { return o.OrderId; },
        [this, &api] {
            return WithAccessToken<std::vector<std::shared_ptr<Order>>>(
                [&api](const QString& token) { return api.GetOrders(token); });
        },
        30);
    PaymentCards = std::make_unique<ModelRepository<PaymentCard, int>>(
        clock, nullptr, [](const PaymentCard& c) { return c.TokenId; },
        [this, &api] {
            return WithAccessToken<std::vector<std::shared_ptr<PaymentCard>>>(
                [&api](const QString& token) { return api.GetCardDetails(token); });
        },
        30);
    // The reverse of most repositories here: offers are fetched one by one by id, with no list
    // operation.
    Offers = std::make_unique<ModelRepository<Offer, QString>>(
        clock, [&api](const QString& id) { return api.GetOffer(id); }, [](const Offer& o) { return o.ID; }, nullptr,
        30);
    ServicesByCategory = std::make_unique<ModelRepository<std::vector<std::shared_ptr<AirportService>>, QString>>(
        clock, [&api](const QString& id) { return AsOneModel(api.GetServicesForCategory(id)); }, 30);
    // The fetcher ignores its key, so whatever key is asked for leads to the same request. The
    // configuration, news and website settings repositories below work the same way.
    PremiumLanePrice = std::make_unique<ModelRepository<PremiumLanePriceResponse, QString>>(
        clock, [&api](const QString&) { return api.GetPremiumLanePrice(); }, 30);
    ParkingConfig = std::make_unique<ModelRepository<varnholm::ParkingConfig, QString>>(
        clock, [&api](const QString&) { return api.GetParkingConfig(); }, 30);
    NewsroomConfig = std::make_unique<ModelRepository<NewsroomConfiguration, QString>>(
        clock, [&api](const QString&) { return api.GetNewsroomConfiguration(); }, 30);
    CrisisNewsPosts = std::make_unique<ModelRepository<std::vector<std::shared_ptr<NewsPost>>, QString>>(
        clock, [&api](const QString&) { return AsOneModel(api.GetNews()); }, 1);
    AppWebsiteSettings = std::make_unique<ModelRepository<varnholm::AppWebsiteSettings, QString>>(
        clock, [&api](const QString&) { return api.GetWebsiteSettings(); }, 30);
    ParkingOnlinePaymentConfiguration =
        std::make_unique<ModelRepository<varnholm::ParkingOnlinePaymentConfiguration, QString>>(
            clock, [&api](const QString&) { return api.GetParkingOnlinePaymentConfiguration(); }, 30);
    // GetServices dereferences these three store repositories, so the Services fetcher must not
    // run before they are assigned.
    _cncStores = std::make_unique<ModelRepository<ClickAndCollectStore, QString>>(
        clock, [&api](const QString& id) { return api.GetClickAndCollectStore(id); },
        [](const ClickAndCollectStore& s) { return s.StoreId; }, [&api] { return api.GetClickAndCollectStores(); },
        300);
    _preOrderStores = std::make_unique<ModelRepository<ToGoStore, QString>>(
        clock, nullptr, [](const ToGoStore& s) { return s.StoreId; }, [&api] { return api.GetPreOrderStores(); }, 300);
    _loungeStores = std::make_unique<ModelRepository<LoungeStore, QString>>(
        clock, [&api](const QString& id) { return api.GetLoungeStore(id); },
        [](const LoungeStore& s) { return s.StoreId; }, [&api] { return api.GetLoungeStores(); }, 300);
}

rx::Observable<std::vector<std::shared_ptr<Service>>> DataStoreManager::GetServices() {
    const TrevalisAPI& api = *api_;
    // Copied into every Service built below. There is no to-go fetcher, matching _preOrderStores,
    // which has no fetch by id either.
    const Service::StoreFetchers fetchers{
        [&api](const QString& id) { return api.GetClickAndCollectStore(id); },
        [&api](const QString& id) { return api.GetLoungeStore(id); },
    };
    // Zip needs a result from all four sources before it produces anything, so the slowest one
    // decides when the directory appears. Take(1) ends the stream there, so one fetch gives one
    // directory.
    return rx::Zip(api.GetServices(), _cncStores->GetOrFetchAll(false), _preOrderStores->GetOrFetchAll(false),
                   _loungeStores->GetOrFetchAll(false)) |
           rx::Take(1) | rx::Map([fetchers](const auto& results) {
               const auto& [services, clickAndCollect, toGo, lounges] = results;
               // Click-and-collect first, then to-go, then lounge: the first store with an id wins it.
               std::map<QString, std::shared_ptr<IStore>> stores;
               const auto index = [&stores](const auto& list) {
                   for (const auto& store : list) {
                       // Stores without an id are left out, otherwise a service with an empty Id
                       // would be matched to one of them.
                       if (store && !store->StoreId.isEmpty()) {
                           // emplace leaves an existing key untouched, which is why the order of
                           // the index calls matters. If "A1" is in both the to-go and the lounge
                           // list, the to-go store stays and the lounge is dropped; assigning with
                           // [] would reverse that.
                           stores.emplace(store->StoreId, store);
                       }
                   }
               };
               index(clickAndCollect);
               index(toGo);
               index(lounges);
               std::vector<std::shared_ptr<Service>> directory;
               for (const auto& service : services) {
                   if (!service) {
                       continue;
                   }
                   // A service without a store stays in the directory with a null store, and the
                   // backend's order is kept. For services A1, null and B2 with a single store A1,
                   // the result is A1 with its store, then B2 without one.
                   const auto store = stores.find(service->Id);
                   directory.push_back(
                       std::make_shared<Service>(service, store == stores.end() ? nullptr : store->second, fetchers));
               }
               return directory;
           });
}

// Covers the two repositories filled through WithAccessToken; another one filled that way has to
// be cleared here too, or its entries outlast the logout. The null checks serve a store built
// without a backend, where neither repository exists.
void DataStoreManager::ClearAccountRepositories() {
    if (PaymentCards) {
        PaymentCards->ClearCache();
    }
    if (Orders) {
        Orders->ClearCache();
    }
}

}  // namespace varnholm
