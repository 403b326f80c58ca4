#pragma once

#include "platform/device/DeviceServices.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/backend/TrevalisAPI.h"
#include "services/session/UserData.h"
#include "services/storage/DataStoreManager.h"
#include "travel/common/TravelContext.h"

#include <memory>

namespace varnholm {

class App;
class TargetGroupResearchSurvey;

/// The travel screens inside the app: the services they use, their context in the app's
/// registry, their view mappings, the hand-built home screen as the root, and its routes.
class TravelFeature {
public:
    struct Services {
        std::shared_ptr<TrevalisAPI> api;
        std::shared_ptr<UserData> user;
        std::shared_ptr<AnalyticsManager> analytics;
        /// The server-corrected time in airport local time; the device clock's when empty.
        std::function<QDateTime()> serverTime;
        /// The app's stores (news, the services directory); their screens stay empty without it.
        DataStoreManager* store = nullptr;
        /// The position and compass for the map; without them no position is sent.
        device::DeviceServices* device = nullptr;
    };

    explicit TravelFeature(Services services);
    ~TravelFeature();
    TravelFeature(const TravelFeature&) = delete;
    TravelFeature& operator=(const TravelFeature&) = delete;

    /// Called from the app's feature registration, before the shell starts.
    void Register(App& app);
    /// Where the service tiles lead: the shopping feature hands in its store landing pages.
    void SetConfiguredScreenOpener(std::function<void(const QString&)> open);
    /// The research survey; it stays silent until armed.
    TargetGroupResearchSurvey* Survey() const;

private:
    struct Parts;
    Services services_;
    std::unique_ptr<Parts> parts_;
};

}  // namespace varnholm
