#pragma once

#include "services/analytics/AnalyticsManager.h"
#include "travel/common/TravelServices.h"

#include <memory>

namespace varnholm {

/// The travel screens' analytics calls, sent through the app's analytics manager.
class TravelAnalytics final : public ITravelAnalytics {
public:
    explicit TravelAnalytics(std::shared_ptr<AnalyticsManager> analytics) : analytics_(std::move(analytics)) {}

    void ScreenView(const QString& screenName) override { analytics_->ScreenView(screenName); }
    void DeparturesDownloaded(std::chrono::milliseconds duration) override {
        analytics_->DeparturesDownloaded(duration);
    }
    void ArrivalsDownloaded(std::chrono::milliseconds duration) override { analytics_->ArrivalsDownloaded(duration); }
    /// The list is reported by its tab: 0 departures, 1 arrivals, 2 followed flights.
    void FlightSearch(const QString& terms, int results, const QString& listTitle) override {
        const int list = listTitle == QLatin1String("Departures") ? 0 : listTitle == QLatin1String("Arrivals") ? 1 : 2;
        analytics_->FlightSearch(terms, results, list);
    }

private:
    std::shared_ptr<AnalyticsManager> analytics_;
};

}  // namespace varnholm
