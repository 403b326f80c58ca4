#pragma once

#include "platform/rx/Observable.h"
#include "services/backend/ParkingModels.h"
#include "services/pictures/SpriteSheetData.h"
#include "shell/popups/AsyncPopupResult.h"
#include "shell/popups/PopupResult.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace varnholm {

class Clock;
class Order;
class PaymentCardControlVM;
class UserProfileData;

namespace parking {

/// What the parking screens reach of the rest of the app; the app object places one in its
/// registry, and a test places its own. Every call happens on the main thread.
struct ParkingEnvironment {
    template <class T>
    using List = std::vector<std::shared_ptr<T>>;

    /// The parking-halls repository, all halls, cache allowed.
    std::function<rx::Observable<List<ParkingHall>>()> halls;
    /// The map's icon sheet: its sprite map and the bytes of its picture.
    std::function<rx::Observable<SpriteSheetData>()> iconSheet;
    /// The price rows of every hall for a stay that starts at `startUtc`.
    std::function<rx::Observable<List<ParkingPrice>>(const QDateTime& startUtc)> prices;
    /// The parking-configuration repository's default entry.
    std::function<rx::Observable<std::shared_ptr<ParkingConfig>>()> parkingConfig;
    /// The premium-lane price repository's default entry.
    std::function<rx::Observable<std::shared_ptr<PremiumLanePriceResponse>>()> premiumLanePrice;
    /// The backend's maintenance flag; none when the reply could not be read.
    std::function<rx::Observable<std::optional<bool>>()> maintenance;
    /// One order of the signed-in traveller, asked with valid tokens.
    std::function<rx::Observable<std::shared_ptr<Order>>(int orderId)> order;

    std::function<bool()> isLoggedIn;
    /// The signed-in traveller's profile: the current one (null when none is loaded) and every later one.
    std::function<rx::Observable<std::shared_ptr<UserProfileData>>()> profile;
    /// The signed-in traveller's e-mail address.
    std::function<std::optional<QString>()> userEmail;

    /// The device's own clock in UTC, which the default period and the lead time start from.
    std::function<QDateTime()> deviceUtcNow;
    /// Drives the retries and time limits.
    Clock* clock = nullptr;
    /// Reports an analytics screen view.
    std::function<void(const QString& name)> screenView;

    /// Shows the checkout popup for the cart over everything else.
    std::function<std::shared_ptr<AsyncPopupResult<PopupResult>>(const QString& titleKey, const QString& termsUrl,
                                                                 const std::shared_ptr<PaymentCardControlVM>& card)>
        openCheckout;
    /// Opens the log-in-or-sign-up chooser, which returns to the reservation.
    std::function<void()> openSignupLogin;
    /// Opens an address outside the app (the dialler for "tel:").
    std::function<void(const QString& address)> openAddress;
    /// The operator's parking service number, as dialled.
    QString parkingPhoneNumber;

    /// The environment of the running app; an empty one between runs.
    static const ParkingEnvironment& Current();
};

}  // namespace parking
}  // namespace varnholm
