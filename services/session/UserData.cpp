/*
 * Loads the session from the user file, starts it and writes its changes back. Load fills record_
 * first and then calls Init, which watches the access data before the remembered login is
 * restored, so a restored login takes the same path as a new one. The setters change record_ and
 * then save it. The live profile and the published flight list are held apart from record_, so
 * Save and PublishFavorites carry values between the two.
 */
#include "services/session/UserData.h"

#include "services/http/LogMask.h"
#include "services/push/PushNotificationManager.h"
#include "services/storage/DataStoreManagerJson.h"
#include "shell/util/Debug.h"

#include <QRegularExpression>

namespace varnholm {

std::shared_ptr<UserData> UserData::Load(Dependencies dependencies) {
    // The instance is published (handed out as a shared pointer) before it starts: its start calls
    // push, which may ask for it again.
    std::shared_ptr<UserData> self(new UserData(std::move(dependencies)));
    const std::shared_ptr<UserDataRecord> loaded = self->deps_.store.LoadFromJson<UserDataRecord>();
    std::shared_ptr<varnholm::UserAccessData> legacyLogin;
    if (loaded) {
        self->record_ = *loaded;
        // Taking the login out of the record keeps it out of every later Save; from here on it
        // travels only through Init.
        legacyLogin = std::exchange(self->record_.persistentUserAccessData, nullptr);
        // Init needs the shared pointer to exist already: the methods it calls use
        // weak_from_this(), which yields nothing while no shared pointer owns the object.
        self->Init(legacyLogin);
        self->record_.IsFirstRun = false;  // a loaded file is never a first run; nothing to save for it
    } else {
        Debug::LogWarning(QStringLiteral("UserData Instance: No existing UserData found - Generating new"));
        self->record_.clientId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        self->record_.IsFirstRun = true;
        self->Init(nullptr);
    }
    return self;
}

UserData::UserData(Dependencies dependencies) : deps_(std::move(dependencies)) {}

UserData::~UserData() {
    *alive_ = false;
}

void UserData::Init(std::shared_ptr<varnholm::UserAccessData> legacyLogin) {
    // IsLoggedIn follows the access data; every login, restored or new, fetches the profile.
    userAccessData_.AsObservable().Subscribe(watches_, [this](const AccessDataPtr& data) {
        // Login state changes before the profile fetch begins. A token refresh also sets new
        // access data, so it passes through here and fetches the profile again.
        isLoggedIn_.SetValue(data != nullptr);
        if (data) {
            UpdateUserProfile();
        }
    });
    // The identifier must be there before the flight sync starts, because the anonymous requests
    // send it.
    if (record_.uniqueDeviceToken.isNull()) {
        record_.uniqueDeviceToken = QUuid::createUuid();
    }
    RestoreRememberedLogin(std::move(legacyLogin));
    StartFollowedFlightsSync();

    FlightList& flights = record_.favoriteFlights;
    // The exchange empties the old arrival and departure lists as they are merged, so a later Save
    // writes them empty and the next start does not add the same flights twice.
    for (const auto& arrival : std::exchange(record_.favoritesArrivals, {})) {
        if (arrival) {
            arrival->MigrateOldCachedFlightToUtcTime();
            flights.push_back(arrival);
        }
    }
    for (const auto& departure : std::exchange(record_.favoritesDepartures, {})) {
        if (departure) {
            departure->MigrateOldCachedFlightToUtcTime();
            flights.push_back(departure);
        }
    }
    PublishFavorites();
}

std::optional<QString> UserData::UserEmail() const {
    const ProfilePtr& profile = userProfileData_.Value();
    return profile ? std::optional(profile->Email) : std::nullopt;
}

void UserData::SetTrackingAllowed(bool allowed) {
    record_.acceptsPositioningServices = allowed;
    Save();
}

void UserData::SetNewsRead(const QDateTime& when) {
    record_.newsRead = when;
    Save();
}

void UserData::SetIsFirstRun(bool firstRun) {
    record_.IsFirstRun = firstRun;
    Save();
}

void UserData::SetNeverShowTargetGroupResearchSurvey(bool never) {
    record_.NeverShowTargetGroupResearchSurvey = never;
    Save();
}

std::optional<QDateTime> UserData::LastShowTargetGroupResearchSurvey() const {
    return record_.LastShowTargetGroupResearchSurvey;
}

void UserData::SetLastShowTargetGroupResearchSurvey(std::optional<QDateTime> when) {
    record_.LastShowTargetGroupResearchSurvey = std::move(when);
    Save();
}

void UserData::Save() {
    // The current profile is in userProfileData_, while record_ still holds the one read at start;
    // the copy gets the current one, with a flag telling whether there is any.
    UserDataRecord snapshot = record_;
    snapshot.userProfile = {userProfileData_.Value() != nullptr, userProfileData_.Value()};
    deps_.store.SaveAsJson(&snapshot);
}

void UserData::SetApplicationData(const QString& key, const QJsonValue& value) {
    if (key.isEmpty()) {
        Debug::LogWarning(
            QStringLiteral("UserData SetApplicationData: Cannot set application data for empty/null key"));
        return;
    }
    record_.applicationData[key] = value;
    Save();
}

std::optional<QJsonValue> UserData::GetApplicationData(const QString& key) const {
    // An empty key counts as not found, matching the setter, which refuses it. A stored JSON null
    // is still returned as a value, distinct from nullopt.
    const auto found = key.isEmpty() ? record_.applicationData.end() : record_.applicationData.find(key);
    if (found == record_.applicationData.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool UserData::ApplicationDataExists(const QString& key) const {
    return !key.isEmpty() && record_.applicationData.contains(key);
}

QString UserData::Masked(const QString& text) const {
    // The device identifier names the traveller's device: error lines show only its last four digits,
    // also where it sits inside an address. Tokens never reach these texts.
    QString masked = LogMask::Mask(text);
    const QString id = record_.uniqueDeviceToken.toString(QUuid::WithoutBraces);
    if (record_.uniqueDeviceToken.isNull()) {
        return masked;
    }
    masked.replace(id, QStringLiteral("****") + id.right(4), Qt::CaseInsensitive);
    // A second pass catches the identifier written without dashes, which the first pattern cannot
    // match. An identifier ending in "0016d3cca427" becomes "****a427" in both spellings.
    QString compact = id;
    compact.remove(QLatin1Char('-'));
    masked.replace(compact, QStringLiteral("****") + id.right(4), Qt::CaseInsensitive);
    return masked;
}

}  // namespace varnholm
