#pragma once

#include "account/checkout/PaymentBackend.h"
#include "platform/net/HttpResponse.h"
#include "platform/rx/Observable.h"
#include "services/backend/PaymentCardModels.h"

#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace varnholm {

class AnalyticsManager;
class Order;
class Receipt;

/// What the cart, checkout and card screens reach of the rest of the app. The app places one in its
/// registry; a test places its own. A part left empty is simply not used.
struct PaymentEnvironment {
    using Cards = std::vector<std::shared_ptr<PaymentCard>>;

    /// The calls that pay for a cart.
    std::function<PaymentBackend()> paymentBackend;
    /// The stored cards, from the payment-cards repository (its cache allowed).
    std::function<rx::Observable<Cards>()> cards;
    /// Empties the payment-cards repository's cache, so that the next read asks the backend.
    std::function<void()> clearCardsCache;
    /// Valid access data of the session; fails when nobody is logged in or the refresh fails.
    std::function<rx::Observable<QString>()> accessToken;
    std::function<bool()> isLoggedIn;
    /// The card calls of the backend; each reply is the finished response whatever its status.
    std::function<rx::Observable<net::HttpResponse>(const QString& token, int tokenId)> deleteCard;
    std::function<rx::Observable<net::HttpResponse>(const QString& token, int tokenId)> setDefaultCard;
    std::function<rx::Observable<net::HttpResponse>(const QString& token,
                                                    const std::vector<PaymentCardChangeNameRequest>&)>
        setCardNames;
    /// The hosted card form's address; none when the reply names none.
    std::function<rx::Observable<std::optional<QUrl>>(const QString& token)> addCard;
    /// May be null: nothing is reported then.
    std::shared_ptr<AnalyticsManager> analytics;
    /// Opens an address in the external browser.
    std::function<void(const QUrl&)> openUrl;
    /// Makes the home screen the only screen on the stack.
    std::function<void()> showHomeAsRoot;
    /// Pushes the parking receipt screen of a paid order; checkout has made the home screen the root.
    std::function<void(const std::shared_ptr<Order>&)> openParkingReceipt;
    /// Pushes the store receipt screen of a paid lounge order; checkout has made the home screen the root.
    std::function<void(const std::shared_ptr<Receipt>&)> openStoreReceipt;

    /// The environment of the running app; an empty one between runs.
    static const PaymentEnvironment& Current();
};

}  // namespace varnholm
