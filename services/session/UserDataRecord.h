#pragma once

#include "platform/json/JsonField.h"
#include "platform/time/DateTime.h"
#include "services/models/ArrivalFlight.h"
#include "services/models/DepartureFlight.h"
#include "services/session/UserAccessData.h"
#include "services/session/UserProfileData.h"

#include <QJsonValue>
#include <QString>
#include <QUuid>

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace varnholm {

/// The profile as the user file keeps it: a "Value" member and a "HasValue" member that reading ignores.
struct UserProfileRecord {
    bool HasValue = false;
    std::shared_ptr<UserProfileData> Value;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("HasValue", self.HasValue);
        v("Value", self.Value);
    }
};

/// What the user file holds. The remembered login is not among it: it lives in protected storage,
/// and a file that still carries it under "persistentUserAccessData" is read once to move it there.
struct UserDataRecord {
    static constexpr std::string_view JsonTypeName = "Assets.Scripts.Models.UserData";

    std::vector<std::shared_ptr<DepartureFlight>> favoritesDepartures;  // old format, read to migrate
    std::vector<std::shared_ptr<ArrivalFlight>> favoritesArrivals;      // old format, read to migrate
    std::vector<std::shared_ptr<Flight>> favoriteFlights;               // the working list of followed flights
    QUuid uniqueDeviceToken;
    std::shared_ptr<UserAccessData> persistentUserAccessData;  // old format, read to migrate
    QDateTime persistentTokenExpiresTime = MinDateTime();
    bool rememberUserAccessData = false;
    QString clientId;
    UserProfileRecord userProfile;
    QDateTime newsRead = MinDateTime();
    bool acceptsPositioningServices = false;
    std::map<QString, QJsonValue> applicationData;
    bool IsFirstRun = true;
    bool NeverShowTargetGroupResearchSurvey = false;
    std::optional<QDateTime> LastShowTargetGroupResearchSurvey;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("favoritesDepartures", self.favoritesDepartures, json::Field::ReadOnly);
        v("favoritesArrivals", self.favoritesArrivals, json::Field::ReadOnly);
        v("favoriteFlights", self.favoriteFlights, FlightJsonConverter{});
        v("uniqueDeviceToken", self.uniqueDeviceToken);
        v("persistentUserAccessData", self.persistentUserAccessData, json::Field::ReadOnly);
        v("persistentTokenExpiresTime", self.persistentTokenExpiresTime);
        v("rememberUserAccessData", self.rememberUserAccessData);
        v("clientId", self.clientId);
        v("userProfile", self.userProfile);
        v("newsRead", self.newsRead);
        v("acceptsPositioningServices", self.acceptsPositioningServices);
        v("applicationData", self.applicationData);
        v("IsFirstRun", self.IsFirstRun);
        v("NeverShowTargetGroupResearchSurvey", self.NeverShowTargetGroupResearchSurvey);
        v("LastShowTargetGroupResearchSurvey", self.LastShowTargetGroupResearchSurvey);
    }
};

}  // namespace varnholm
