#include "app/ShoppingEnvironmentFactory.h"

#include "app/BackendServices.h"
#include "platform/rx/Map.h"
#include "platform/rx/Return.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/backend/TrevalisAPI.h"
#include "services/pictures/AssetManager.h"
#include "services/session/UserData.h"
#include "services/storage/DataStoreManager.h"

namespace varnholm {
namespace {

using Products = std::vector<std::shared_ptr<IProductBase>>;

/// Widens a list of one product kind to the common product interface.
template <class T>
rx::Observable<Products> AsProducts(const rx::Observable<std::vector<std::shared_ptr<T>>>& source) {
    return source |
           rx::Map([](const std::vector<std::shared_ptr<T>>& list) { return Products(list.begin(), list.end()); });
}

}  // namespace

shopping::ShoppingEnvironment MakeShoppingEnvironment(BackendServices& services) {
    shopping::ShoppingEnvironment environment;
    environment.services = [&services] { return services.Store().Services.get(); };
    environment.loadPicture = [&services](const QString& url) {
        return services.Assets().LoadAsset(url) | rx::Map([](const AssetManager::Result& result) {
                   return result ? std::optional<QImage>(result->Image) : std::optional<QImage>();
               });
    };
    environment.fetchProducts = [&services](Service::StoreType type, const QString& storeId) {
        // Logged-in travellers see their own prices; the products list is public otherwise.
        const std::shared_ptr<UserData> user = services.User();
        const auto access = user ? user->UserAccessData().Value() : nullptr;
        const QString token = access ? access->accessToken : QString();
        const TrevalisAPI& api = *services.Api();
        switch (type) {
        case Service::StoreType::PreOrder: return AsProducts(api.GetPreOrderProducts(storeId, token));
        case Service::StoreType::Lounge: return AsProducts(api.GetLoungeStoreProducts(storeId, token));
        case Service::StoreType::ClicknCollect: return AsProducts(api.GetClickAndCollectProducts(storeId, token));
        case Service::StoreType::None: break;
        }
        return rx::Return(Products{});
    };
    environment.screenView = [&services](const QString& name) { services.Analytics()->ScreenView(name); };
    return environment;
}

}  // namespace varnholm
