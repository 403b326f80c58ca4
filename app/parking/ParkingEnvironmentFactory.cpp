/*
 * Fills a ParkingEnvironment with callbacks that reach the backend, the session, the stores and
 * the device. Nothing is fetched while it is built: the callbacks look their service up through
 * the captured reference when a screen calls them. The icon sheet takes the longest path, from an
 * address to two requests whose results are joined into one value. Services and clock are held by
 * reference, so both must outlive the environment and its copies.
 */
#include "app/parking/ParkingEnvironmentFactory.h"

#include "app/BackendServices.h"
#include "platform/rx/FlatMap.h"
#include "platform/rx/Map.h"
#include "platform/rx/Return.h"
#include "platform/rx/Throw.h"
#include "platform/rx/Zip.h"
#include "platform/time/Clock.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/backend/JsonReply.h"
#include "services/backend/TrevalisAPI.h"
#include "services/http/HTTPUtils.h"
#include "services/http/HttpResponseException.h"
#include "services/pictures/MapDataAPI.h"
#include "services/session/UserAccessData.h"
#include "services/session/UserData.h"
#include "services/storage/DataStoreManager.h"

#include <stdexcept>

namespace varnholm {
namespace {

/// The map's icon sheet: its sprite map and its picture, fetched side by side.
rx::Observable<SpriteSheetData> IconSheet(BackendServices& services) {
    // Held by shared pointer so the HTTP layer is still there when the address arrives and the
    // inner requests start.
    const std::shared_ptr<HTTPUtils> http = services.HttpLayer();
    return services.Map().GetIconsSpriteSheet() | rx::FlatMap([http](const std::optional<QString>& address) {
               if (!address || address->isEmpty()) {
                   return rx::Throw<SpriteSheetData>(std::make_exception_ptr(std::runtime_error("no icon sheet")));
               }
               // Both files share the address as a stem: icons/sheet gives icons/sheet.json and
               // icons/sheet.png.
               auto map = http->GETRequestAsObservable<SpriteMapData>(*address + QStringLiteral(".json"),
                                                                      HTTPUtils::RequestSecurityLevel::SSL_VALIDATION,
                                                                      JsonReply<SpriteMapData>());
               auto picture = http->GETRequestAsObservable(*address + QStringLiteral(".png"),
                                                           HTTPUtils::RequestSecurityLevel::SSL_VALIDATION) |
                              rx::Map([](const net::HttpResponse& reply) {
                                  // The raw reply still carries its status, so it is checked here:
                                  // a 404, or a 200 with an empty body, throws and never becomes a
                                  // sheet.
                                  if (reply.statusCode < 200 || reply.statusCode > 299 || reply.body.isEmpty()) {
                                      throw std::runtime_error("the icon sheet picture did not arrive");
                                  }
                                  return reply.body;
                              });
               // Zip waits for both halves, so a sheet is never passed on with only its sprite map
               // or only its picture.
               return rx::Zip(map, picture) | rx::Map([](const std::tuple<SpriteMapData, QByteArray>& parts) {
                          SpriteSheetData sheet;
                          sheet.SpriteMap = std::get<0>(parts);
                          sheet.Data = std::get<1>(parts);
                          return sheet;
                      });
           });
}

}  // namespace

parking::ParkingEnvironment MakeParkingEnvironment(BackendServices& services, Clock& clock, QString parkingPhone) {
    parking::ParkingEnvironment environment;
    environment.halls = [&services] { return services.Store().ParkingHalls->GetOrFetchAll(false); };
    environment.iconSheet = [&services] { return IconSheet(services); };
    environment.prices = [&services](const QDateTime& start) { return services.Api()->GetParkingPrices(start); };
    environment.parkingConfig = [&services] { return services.Store().ParkingConfig->GetOrFetchByDefaultId(); };
    environment.premiumLanePrice = [&services] { return services.Store().PremiumLanePrice->GetOrFetchByDefaultId(); };
    environment.maintenance = [&services] { return services.Api()->GetIsParkingInMaintenanceMode(); };
    environment.order = [&services](int orderId) {
        // The client is captured before the access data is asked for, which keeps it alive until
        // the second step calls it.
        const std::shared_ptr<TrevalisAPI> api = services.Api();
        return services.User()->GetUserAccessData() |
               rx::FlatMap([api, orderId](const std::shared_ptr<UserAccessData>& access) {
                   // Without access data the order is still requested, with an empty token.
                   return api->GetOrder(access ? access->accessToken : QString(), orderId);
               });
    };
    // Reads the login state at the moment of the call; profile below hands out a stream to follow
    // instead.
    environment.isLoggedIn = [&services] { return services.User()->IsLoggedIn().Value(); };
    environment.profile = [&services] { return services.User()->UserProfileData().AsObservable(); };
    environment.userEmail = [&services] { return services.User()->UserEmail(); };
    // The device's own clock, not the server-corrected one.
    environment.deviceUtcNow = [&clock] { return clock.UtcNow(); };
    environment.clock = &clock;
    environment.screenView = [&services](const QString& name) { services.Analytics()->ScreenView(name); };
    environment.openAddress = [&services](const QString& address) {
        services.Device().AddressOpener().Open(QUrl(address));
    };
    environment.parkingPhoneNumber = std::move(parkingPhone);
    return environment;
}

}  // namespace varnholm
