#include "app/ShoppingEnvironmentFactory.h"

#include "app/BackendServices.h"
#include "platform/rx/FlatMap.h"
#include "platform/rx/Map.h"
#include "platform/rx/Return.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/backend/TrevalisAPI.h"
#include "services/pictures/AssetManager.h"
#include "services/session/UserAccessData.h"
#include "services/session/UserData.h"
#include "services/storage/DataStoreManager.h"
#include "shell/localisation/LocalizationManager.h"

#include <QJsonValue>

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
    environment.receiptOpened = [&services](const QString& type) {
        services.Analytics()->OpenReceiptDetails(type, QString());  // the click source is not sent
    };
    environment.offerInterest = [&services](bool interested) {
        interested ? services.Analytics()->UserInterestedInOffers() : services.Analytics()->UserNotInterestedInOffers();
    };

    environment.isLoggedIn = [&services] {
        const std::shared_ptr<UserData> user = services.User();
        return user && user->IsLoggedIn().Value();
    };
    environment.orders = [&services] { return services.Store().Orders.get(); };
    environment.completeOrder = [&services](int orderId) {
        const std::shared_ptr<TrevalisAPI> api = services.Api();
        return services.User()->GetUserAccessData() |
               rx::FlatMap([api, orderId](const UserData::AccessDataPtr& access) {
                   return api->CompleteOrder(access ? access->accessToken : QString(), orderId);
               });
    };
    environment.confirmPromocode = [&services](const std::shared_ptr<Order>& order) {
        const std::shared_ptr<TrevalisAPI> api = services.Api();
        return services.User()->GetUserAccessData() | rx::FlatMap([api, order](const UserData::AccessDataPtr& access) {
                   return api->ConfrimPromocode(access ? access->accessToken : QString(), order);
               });
    };
    environment.servicesOfCategory = [&services](const QString& categoryId) {
        return services.Store().ServicesByCategory->GetOrFetch(categoryId) |
               rx::Map([](const std::shared_ptr<std::vector<std::shared_ptr<AirportService>>>& listed) {
                   return listed ? *listed : std::vector<std::shared_ptr<AirportService>>{};
               });
    };
    environment.websiteSettings = [&services] { return services.Store().AppWebsiteSettings->GetOrFetchByDefaultId(); };
    environment.languageCode = [] {
        const auto texts = LocalizationManager::Instance();
        return texts ? texts->Package().LoadedLanguageCode() : QString();
    };
    environment.readFlag = [&services](const QString& key) -> std::optional<bool> {
        const std::shared_ptr<UserData> user = services.User();
        const std::optional<QJsonValue> value = user ? user->GetApplicationData(key) : std::nullopt;
        return value && value->isBool() ? std::optional<bool>(value->toBool()) : std::nullopt;
    };
    environment.writeFlag = [&services](const QString& key, bool value) {
        if (const std::shared_ptr<UserData> user = services.User()) {
            user->SetApplicationData(key, QJsonValue(value));
        }
    };
    return environment;
}

}  // namespace varnholm
