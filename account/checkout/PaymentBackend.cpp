/*
 * Binds the session, API and order store into the plain calls that a payment uses. The lambdas
 * hold shared pointers, so a copied backend keeps those services alive by itself.
 */
#include "account/checkout/PaymentBackend.h"

#include "platform/rx/Map.h"
#include "services/backend/TrevalisAPI.h"
#include "services/session/IUserAccessDataSource.h"
#include "services/session/UserAccessData.h"
#include "services/storage/DataStoreManager.h"
#include "services/storage/ModelRepository.h"

#include <stdexcept>

namespace varnholm {

PaymentBackend PaymentBackend::Over(std::shared_ptr<IUserAccessDataSource> session,
                                    std::shared_ptr<const TrevalisAPI> api, std::shared_ptr<DataStoreManager> store,
                                    std::shared_ptr<AnalyticsManager> analytics) {
    PaymentBackend backend;
    backend.accessToken = [session] {
        // The access data is asked for on each call rather than stored, so a payment does not
        // reuse an old token.
        return session->GetUserAccessData() | rx::Map([](const std::shared_ptr<UserAccessData>& data) {
                   if (!data) {
                       // Thrown inside Map, this reaches the subscriber as an error of the stream,
                       // so missing data fails like a failed refresh.
                       throw std::runtime_error("no access data");
                   }
                   return data->accessToken;
               });
    };
    backend.createOrder = [api](const QString& token, const CreateOrderRequest& request) {
        return api->CreateOrder(token, request);
    };
    backend.completeOrder = [api](const QString& token, int orderId) { return api->CompleteOrder(token, orderId); };
    backend.forgetOrder = [store](int orderId) {
        // Without a store or its orders repository there is nothing to forget, and the call does
        // nothing.
        if (store && store->Orders) {
            store->Orders->RemoveFromCache(orderId);
        }
    };
    backend.analytics = std::move(analytics);
    return backend;
}

}  // namespace varnholm
