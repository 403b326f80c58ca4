/*
 * Answers security queue and forecast reads by passing them straight to the shared backend client.
 * No results are kept here, and the constructor must be given a non-null client.
 */
#pragma once

#include "services/backend/TrevalisAPI.h"
#include "travel/common/TravelServices.h"

#include <memory>

namespace varnholm {

/// The security queues and forecasts over the backend client.
class BackendSecurityData final : public ISecurityData {
public:
    explicit BackendSecurityData(std::shared_ptr<TrevalisAPI> api) : api_(std::move(api)) {}

    rx::Observable<SecurityQueueList> GetQueues() override { return api_->GetQueues(); }
    rx::Observable<SecurityForecastList> GetForecasts(const QString& checkpoint) override {
        return api_->GetForecasts(checkpoint);
    }

private:
    std::shared_ptr<TrevalisAPI> api_;
};

}  // namespace varnholm
