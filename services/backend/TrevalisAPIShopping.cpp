// Order, payment card, store and product operations of TrevalisAPI.

#include "services/backend/TrevalisAPI.h"

#include "services/backend/TrevalisAPIRequests.h"

namespace varnholm {

namespace {

using net::HttpMethod;

/// "prefix/{id}{suffix}" with the id as one escaped segment, or nothing when it cannot be one.
std::optional<QString> WithId(const char* prefix, const QString& id, const char* suffix = "") {
    // PathSegment has the last word on the id: a refusal leaves no path at all, so callers can't
    // send a request with a damaged address.
    const std::optional<QString> segment = TrevalisAPI::PathSegment(id);
    if (!segment) {
        return std::nullopt;
    }
    // The prefix carries its own trailing slash and the suffix its leading one, as nothing is
    // inserted between the parts. With "preorder/", the id 42 and "/products" the result is
    // "preorder/42/products".
    return QString::fromLatin1(prefix) + *segment + QString::fromLatin1(suffix);
}

}  // namespace

// Shared last step of the three product lists. The caller has already built `path` with WithId;
// `storeId` comes along unescaped only to be handed to InvalidPathId when that failed.
template <class T>
TrevalisAPI::List<T> TrevalisAPI::GetProducts(const QString& storeId, const std::optional<QString>& path,
                                              const QString& userAccessToken) const {
    if (!path) {
        return detail::InvalidPathId<std::vector<std::shared_ptr<T>>>(storeId);
    }
    // The token only unlocks member prices: no repeat after a 401.
    return GetList<T>(*path,
                      userAccessToken.isEmpty() ? GetStandardHeaders() : GetAuthenticationHeaders(userAccessToken));
}

// Takes no user token, so the price can be read before anyone has signed in.
TrevalisAPI::Model<PremiumLanePriceResponse> TrevalisAPI::GetPremiumLanePrice() const {
    return Get<PremiumLanePriceResponse>(QStringLiteral("premiumLane/Price"));
}

TrevalisAPI::Model<Order> TrevalisAPI::CreateOrder(const QString& userAccessToken,
                                                   const CreateOrderRequest& request) const {
    return AuthenticatedRequest(HttpMethod::Post, userAccessToken, QStringLiteral("order/CreateOrder"),
                                JsonBody(request), JsonReply<std::shared_ptr<Order>>());
}

// The order is named by the path alone and the body stays empty. Without a JsonReply the caller
// gets the HTTP response itself and has to read the status from it.
TrevalisAPI::Raw TrevalisAPI::CompleteOrder(const QString& userAccessToken, int orderId) const {
    return AuthenticatedRequest(HttpMethod::Post, userAccessToken,
                                QStringLiteral("order/CompleteOrder/%1").arg(orderId), {});
}

// An int prints as plain digits, 17 giving "order/GetOrder/17", so the path needs none of the
// escaping WithId does for text ids.
TrevalisAPI::Model<Order> TrevalisAPI::GetOrder(const QString& userAccessToken, int orderId) const {
    return AuthenticatedRequest(HttpMethod::Get, userAccessToken, QStringLiteral("order/GetOrder/%1").arg(orderId), {},
                                JsonReply<std::shared_ptr<Order>>());
}

TrevalisAPI::List<Order> TrevalisAPI::GetOrders(const QString& userAccessToken) const {
    using Items = std::vector<std::shared_ptr<Order>>;
    // Parsing into an optional keeps a null reply apart from an empty list. PresentOnly then drops
    // the null, so a subscriber sees completion without a value, while a user with no orders still
    // yields an empty list.
    return detail::PresentOnly(AuthenticatedRequest(HttpMethod::Get, userAccessToken, QStringLiteral("order/GetOrders"),
                                                    {}, JsonReply<std::optional<Items>>()));
}

// Yields the address of the form where the user enters the card, taken from the reply's location
// header. A missing header and a missing response both yield nullopt followed by completion, so
// subscribers must handle an empty optional as well as an error; only the log tells the two cases
// apart.
rx::Observable<std::optional<QUrl>> TrevalisAPI::AddCard(const QString& userAccessToken) const {
    const Raw reply = AuthenticatedRequest(HttpMethod::Post, userAccessToken, QStringLiteral("payment/AddCard"), {});
    return rx::Observable<std::optional<QUrl>>::Create([reply](rx::Emitter<std::optional<QUrl>> emitter) {
        // Shared between the value and completion callbacks, which run after this lambda has
        // returned. Created per subscription, so one subscriber's answer never counts for another.
        auto answered = std::make_shared<bool>(false);
        return reply.Subscribe(
            [emitter, answered](const net::HttpResponse& response) {
                *answered = true;
                // The status is not tested: the gateway's form address is all that counts.
                const QStringList locations = response.headers.Values(QStringLiteral("location"));
                // The flag is already set here, so the completion callback adds no second nullopt.
                if (locations.isEmpty()) {
                    Debug::LogError(QStringLiteral("TrevalisAPI AddCard: Response did not have location header"));
                    emitter.OnNext(std::nullopt);
                    return;
                }
                // If the header occurs more than once, the first value wins. QUrl does not throw
                // on malformed text, so a present optional may still hold an invalid address.
                emitter.OnNext(QUrl(locations.first()));
            },
            [emitter](rx::Error error) { emitter.OnError(error); },
            [emitter, answered] {
                // Reached with the flag unset only when the reply completed without a response.
                // Subscribers still get one value before completion.
                if (!*answered) {
                    Debug::LogError(QStringLiteral("TrevalisAPI AddCard: Response was null"));
                    emitter.OnNext(std::nullopt);
                }
                emitter.OnCompleted();
            });
    });
}

// Handles null as GetOrders does: no value for a null reply, an empty list for a user without
// cards.
TrevalisAPI::List<PaymentCard> TrevalisAPI::GetCardDetails(const QString& userAccessToken) const {
    using Items = std::vector<std::shared_ptr<PaymentCard>>;
    return detail::PresentOnly(AuthenticatedRequest(HttpMethod::Get, userAccessToken,
                                                    QStringLiteral("payment/GetCardDetails"), {},
                                                    JsonReply<std::optional<Items>>()));
}

// `tokenId` is the same kind of number SetCardName sends in its body; here it goes into the path
// and the DELETE has no body.
TrevalisAPI::Raw TrevalisAPI::DeleteCard(const QString& userAccessToken, int tokenId) const {
    return AuthenticatedRequest(HttpMethod::Delete, userAccessToken,
                                QStringLiteral("payment/DeleteCard/%1").arg(tokenId), {});
}

TrevalisAPI::Raw TrevalisAPI::SetCardName(const QString& userAccessToken, const QString& newCardName,
                                          int tokenId) const {
    return AuthenticatedRequest(HttpMethod::Post, userAccessToken, QStringLiteral("payment/SetCardName"),
                                JsonBody(PaymentCardChangeNameRequest{newCardName, tokenId}));
}

// Sends every rename in one request, with the same element type SetCardName builds for a single
// card. An empty vector is not filtered out and still causes a request.
TrevalisAPI::Raw TrevalisAPI::SetCardNames(const QString& userAccessToken,
                                           const std::vector<PaymentCardChangeNameRequest>& changeRequests) const {
    return AuthenticatedRequest(HttpMethod::Post, userAccessToken, QStringLiteral("payment/SetCardNames"),
                                JsonBody(changeRequests));
}

TrevalisAPI::Raw TrevalisAPI::SetDefaultCard(const QString& userAccessToken,
                                             const PaymentCardSetDefaultRequest& request) const {
    return AuthenticatedRequest(HttpMethod::Post, userAccessToken, QStringLiteral("payment/SetDefaultCard"),
                                JsonBody(request));
}

// The code travels in the JSON body, not in the path, so free text typed by a user needs no path
// escaping. The reply is the order, which ConfrimPromocode can then complete.
TrevalisAPI::Model<Order> TrevalisAPI::AddPromocode(const QString& userAccessToken, const QString& promocode) const {
    return AuthenticatedRequest(HttpMethod::Post, userAccessToken, QStringLiteral("promocode"),
                                JsonBody(AddPromocodeRequest{promocode}), JsonReply<std::shared_ptr<Order>>());
}

// Completes a voucher order and marks the caller's own `order` object along the way. The change is
// optimistic: it is kept once a non-null order comes back and undone when the request fails or
// completes without one. Other holders of the same pointer see these changes too.
TrevalisAPI::Model<Order> TrevalisAPI::ConfrimPromocode(const QString& userAccessToken,
                                                        const std::shared_ptr<Order>& order) const {
    // Must come before the status is read, as the lines below dereference the order. The caller
    // gets the fault through the observable's error path, not as a C++ exception from this call.
    if (!order) {
        return rx::Throw<std::shared_ptr<Order>>(std::invalid_argument("TrevalisAPI ConfrimPromocode: no order"));
    }
    // Read before the overwrite and captured by value, so each subscription rolls back to the
    // status the order had when this method was called.
    const Order::StatusCode former = order->OrderStatus;
    order->OrderStatus = Order::StatusCode::VOUCHER_COMPLETED;
    // The body is the order as it stands when the request goes out, so it carries the new status.
    const Model<Order> confirm = AuthenticatedRequest(
        HttpMethod::Post, userAccessToken, QStringLiteral("promocode/CompleteOrder/%1").arg(order->OrderId),
        JsonBody(std::shared_ptr<const Order>(order)), JsonReply<std::shared_ptr<Order>>());
    // Wraps the request so that the status follows the outcome of each subscription.
    return Model<Order>::Create([order, former, confirm](rx::Emitter<std::shared_ptr<Order>> emitter) {
        // Set again because an earlier subscription may have failed and restored the former
        // status; a retry would otherwise send the order with the old one.
        order->OrderStatus = Order::StatusCode::VOUCHER_COMPLETED;
        auto yielded = std::make_shared<bool>(false);
        // A null order is passed on to the subscriber but does not count as confirmation. Once a
        // non-null one has arrived, a later null can't clear the flag.
        return confirm.Subscribe(
            [emitter, yielded](const std::shared_ptr<Order>& confirmed) {
                *yielded = *yielded || confirmed != nullptr;
                emitter.OnNext(confirmed);
            },
            [emitter, order, former](rx::Error error) {
                // Restored before the error is forwarded, so a handler that inspects the order
                // already sees the former status.
                order->OrderStatus = former;
                emitter.OnError(error);
            },
            [emitter, order, former, yielded] {
                // Covers a reply that ended normally but held no order, for instance a null body:
                // that is treated like a failure as far as the status goes, yet the subscriber
                // still gets completion and no error.
                if (!*yielded) {
                    order->OrderStatus = former;
                }
                emitter.OnCompleted();
            });
    });
}

TrevalisAPI::List<ToGoStore> TrevalisAPI::GetPreOrderStores() const {
    // The second argument is the headers, as in GetProducts. This call passes null explicitly,
    // while the click-and-collect and lounge lists leave it at its default.
    return GetList<ToGoStore>(QStringLiteral("preorder"), nullptr);
}

TrevalisAPI::List<ToGoProduct> TrevalisAPI::GetPreOrderProducts(const QString& storeId,
                                                                const QString& userAccessToken) const {
    // `storeId` is used twice: escaped inside the path, and as given for the report on an id that
    // makes no path.
    return GetProducts<ToGoProduct>(storeId, WithId("preorder/", storeId, "/products"), userAccessToken);
}

TrevalisAPI::List<ClickAndCollectStore> TrevalisAPI::GetClickAndCollectStores() const {
    return GetList<ClickAndCollectStore>(QStringLiteral("clickandcollect"));
}

TrevalisAPI::Model<ClickAndCollectStore> TrevalisAPI::GetClickAndCollectStore(const QString& storeId) const {
    const std::optional<QString> path = WithId("clickandcollect/", storeId);
    // Both branches have the same observable type, so a bad id reaches the caller through the same
    // channel as a reply and no request is made for it.
    return path ? Get<ClickAndCollectStore>(*path)
                : detail::InvalidPathId<std::shared_ptr<ClickAndCollectStore>>(storeId);
}

TrevalisAPI::List<ClickAndCollectProduct> TrevalisAPI::GetClickAndCollectProducts(
    const QString& storeId, const QString& userAccessToken) const {
    // An empty `userAccessToken` is allowed here: GetProducts then uses the standard headers and
    // the list comes without member prices.
    return GetProducts<ClickAndCollectProduct>(storeId, WithId("clickandcollect/", storeId, "/products"),
                                               userAccessToken);
}

TrevalisAPI::List<LoungeStore> TrevalisAPI::GetLoungeStores() const {
    return GetList<LoungeStore>(QStringLiteral("lounges"));
}

TrevalisAPI::Model<LoungeStore> TrevalisAPI::GetLoungeStore(const QString& storeId) const {
    const std::optional<QString> path = WithId("lounges/", storeId);
    return path ? Get<LoungeStore>(*path) : detail::InvalidPathId<std::shared_ptr<LoungeStore>>(storeId);
}

TrevalisAPI::List<LoungeProduct> TrevalisAPI::GetLoungeStoreProducts(const QString& storeId,
                                                                     const QString& userAccessToken) const {
    // Differs from the lounge itself only by the "/products" suffix: id 7 gives
    // "lounges/7/products", where GetLoungeStore asks for "lounges/7".
    return GetProducts<LoungeProduct>(storeId, WithId("lounges/", storeId, "/products"), userAccessToken);
}

TrevalisAPI::Model<Offer> TrevalisAPI::GetOffer(const QString& id) const {
    // Offer ids are text from the caller, so they go through the same escaping as store ids.
    const std::optional<QString> path = WithId("offers/", id);
    return path ? Get<Offer>(*path) : detail::InvalidPathId<std::shared_ptr<Offer>>(id);
}

}  // namespace varnholm
