#pragma once

#include "platform/net/HttpResponse.h"
#include "platform/rx/Observable.h"
#include "services/models/CheckoutModels.h"
#include "services/models/Order.h"

#include <functional>
#include <memory>

namespace varnholm {

class AnalyticsManager;
class DataStoreManager;
class IUserAccessDataSource;
class TrevalisAPI;

/// What paying needs of the services layer, as plain calls so that a test can stand in for each.
struct PaymentBackend {
    /// Valid access data of the session; fails when nobody is logged in or the refresh fails.
    std::function<rx::Observable<QString>()> accessToken;
    std::function<rx::Observable<std::shared_ptr<Order>>(const QString& token, const CreateOrderRequest&)> createOrder;
    /// The finished reply whatever its status.
    std::function<rx::Observable<net::HttpResponse>(const QString& token, int orderId)> completeOrder;
    /// Drops the order's entry from the orders repository.
    std::function<void(int orderId)> forgetOrder;
    /// May be null: nothing is reported then.
    std::shared_ptr<AnalyticsManager> analytics;

    /// The real calls; all three must outlive every payment made through the result.
    static PaymentBackend Over(std::shared_ptr<IUserAccessDataSource> session, std::shared_ptr<const TrevalisAPI> api,
                               std::shared_ptr<DataStoreManager> store, std::shared_ptr<AnalyticsManager> analytics);
};

}  // namespace varnholm
