// Airport information, configuration and parking operations of TrevalisAPI.

#include "services/backend/TrevalisAPI.h"

#include "services/backend/TrevalisAPIRequests.h"

#include <QTimeZone>

namespace varnholm {

namespace {

using net::HttpMethod;

}  // namespace

// The slash at the end is part of the endpoint: the address is joined as plain text and nothing
// adds or removes slashes.
TrevalisAPI::Model<AppWebsiteSettings> TrevalisAPI::GetWebsiteSettings() const {
    return Get<AppWebsiteSettings>(QStringLiteral("config/websiteSettings/"));
}

TrevalisAPI::List<SecurityQueue> TrevalisAPI::GetQueues() const {
    return GetList<SecurityQueue>(QStringLiteral("securityQueues"));
}

// The checkpoint name becomes a single path segment, so "A/1" asks for "securityForecasts/A%2F1".
TrevalisAPI::List<SecurityForecast> TrevalisAPI::GetForecasts(const QString& checkpoint) const {
    const std::optional<QString> segment = PathSegment(checkpoint);
    if (!segment) {
        // The failure comes through the observable, not as an exception from this call, so a
        // subscriber handles it like other errors. No request is sent.
        return detail::InvalidPathId<std::vector<std::shared_ptr<SecurityForecast>>>(checkpoint);
    }
    return GetList<SecurityForecast>(QStringLiteral("securityForecasts/") + *segment);
}

TrevalisAPI::List<AirportService> TrevalisAPI::GetServices() const {
    return GetList<AirportService>(QStringLiteral("services"));
}

TrevalisAPI::List<AirportService> TrevalisAPI::GetServicesForCategory(const QString& categoryId) const {
    const std::optional<QString> segment = PathSegment(categoryId);
    // Without this check an empty id would ask for "services/", and ".." would point outside the
    // services path.
    if (!segment) {
        return detail::InvalidPathId<std::vector<std::shared_ptr<AirportService>>>(categoryId);
    }
    return GetList<AirportService>(QStringLiteral("services/") + *segment);
}

TrevalisAPI::List<ServiceCategory> TrevalisAPI::GetServiceCategories() const {
    return GetList<ServiceCategory>(QStringLiteral("services/categories"));
}

TrevalisAPI::Model<ServerTime> TrevalisAPI::GetServerTime() const {
    return Get<ServerTime>(QStringLiteral("time/utc"));
}

TrevalisAPI::List<NewsPost> TrevalisAPI::GetNews() const {
    return GetList<NewsPost>(QStringLiteral("news/crisisnews"));
}

TrevalisAPI::Model<NewsroomConfiguration> TrevalisAPI::GetNewsroomConfiguration() const {
    return Get<NewsroomConfiguration>(QStringLiteral("news/newsroom"));
}

TrevalisAPI::List<LocalizedStringData> TrevalisAPI::GetTranslations() const {
    return GetList<LocalizedStringData>(QStringLiteral("localization/strings"));
}

TrevalisAPI::Model<MapEndpoints> TrevalisAPI::GetMapEndpoints() const {
    return Get<MapEndpoints>(QStringLiteral("map/endpoints/"));
}

TrevalisAPI::Model<ParkingConfig> TrevalisAPI::GetParkingConfig() const {
    return Get<ParkingConfig>(QStringLiteral("parking/config/"));
}

// None means that the reply held no answer, which is not the same as false; it is delivered as a
// value.
rx::Observable<std::optional<bool>> TrevalisAPI::GetIsParkingInMaintenanceMode() const {
    return GetRequestObservable(HttpMethod::Get, QStringLiteral("parking/maintenance"), {}, GetStandardHeaders(),
                                BoolReply());
}

// The backend wraps the halls in an object, so the list is taken out of it here to give callers
// the same shape as the other list calls.
TrevalisAPI::List<ParkingHall> TrevalisAPI::GetParkingHalls() const {
    const Model<ParkingHalls> halls = Get<ParkingHalls>(QStringLiteral("parking/halls"));
    // The inner call is subscribed to only when the result is, which keeps the result cold.
    // Returning that subscription lets a dispose reach the running request.
    return List<ParkingHall>::Create([halls](rx::Emitter<std::vector<std::shared_ptr<ParkingHall>>> emitter) {
        return halls.Subscribe(
            [emitter](const std::shared_ptr<ParkingHalls>& reply) {
                // A null object completes without a value, just as a null list does in GetList; an
                // empty Halls list is still delivered.
                if (reply) {
                    emitter.OnNext(reply->Halls);
                }
            },
            [emitter](rx::Error error) { emitter.OnError(error); }, [emitter] { emitter.OnCompleted(); });
    });
}

// Converts to UTC before formatting, because the "Z" is fixed text and converts nothing itself:
// 14:30 at UTC+2 is sent as 12:30:00Z.
TrevalisAPI::List<ParkingPrice> TrevalisAPI::GetParkingPrices(const QDateTime& startTime) const {
    // Qt formats with the C locale; "T" and "Z" are not format letters and stand as written.
    const QString start = startTime.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
    return GetList<ParkingPrice>(QStringLiteral("parking/details?startTime=") + start);
}

TrevalisAPI::Model<ParkingOnlinePaymentConfiguration> TrevalisAPI::GetParkingOnlinePaymentConfiguration() const {
    return Get<ParkingOnlinePaymentConfiguration>(QStringLiteral("ParkingOnlinePayment"));
}

}  // namespace varnholm
