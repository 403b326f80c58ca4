/*
 * Serves checkout, the reading of orders and promo-code vouchers, all for the user of a bearer
 * call. CreateOrder checks the request against its schema, the catalogue, its own total, the card
 * and the lounge's free places, and only then stores an order in status Created. CompleteOrder
 * later records the payment, and a second call on a to-go order redeems its voucher. Promo
 * vouchers take their own path: promocode creates them in status Voucher, and
 * promocode/CompleteOrder confirms them. The state between calls lives in backend.orders.
 */
#include "tools/sandbox/Backend.h"
#include "tools/sandbox/BodySchema.h"
#include "tools/sandbox/Json.h"
#include "tools/sandbox/QrPicture.h"
#include "tools/sandbox/Router.h"
#include "tools/sandbox/Routes.h"

#include <QString>

namespace varnholm::sandbox {
namespace {

// Refusals about the card or the lounge carry an ErrorCode beside the translated message, unlike
// the plain Reply::Error used for orders that are not found.
Reply PaymentFailure(int status, const std::string& message, const char* code) {
    return Reply::Json({{"Message", message}, {"ErrorCode", code}}, status);
}

QDateTime Parse(const nlohmann::json& value) {
    return value.is_string() ? QDateTime::fromString(QString::fromStdString(value.get<std::string>()), Qt::ISODate)
                             : QDateTime();
}

// Adds quantity times price over the lines: 2 at 450 and 1 at 300 give 1200. With nestedProduct
// the price is read from the line's "product" object, otherwise from the line itself. A missing
// quantity or price counts as 0.
int LineTotal(const nlohmann::json& lines, const char* priceKey, bool nestedProduct) {
    int total = 0;
    if (!lines.is_array()) {
        return 0;
    }
    for (const nlohmann::json& line : lines) {
        const nlohmann::json& priced = nestedProduct ? line["product"] : line;
        total += line.value("quantity", 0) * priced.value(priceKey, 0);
    }
    return total;
}

// What the parts of a checkout add up to; the request's total must say the same.
long long PartsTotal(const nlohmann::json& request) {
    // Parts that are absent or null add nothing. The sum is made from prices in the request, so
    // the comparison with TotalPrice shows only that the request agrees with itself; WrongPrice
    // compares pre-order and lounge lines with the catalogue.
    long long total = 0;
    if (const auto part = request.find("ClickAndCollectOrder"); part != request.end() && part->is_object()) {
        total += LineTotal((*part)["clickAndCollectOrderDetails"], "price", false);
    }
    for (const char* key : {"PreOrder", "LoungeOrder"}) {
        if (const auto part = request.find(key); part != request.end() && part->is_object()) {
            total += LineTotal((*part)["orderedProducts"], "price", true);
        }
    }
    if (const auto part = request.find("ParkingOrder"); part != request.end() && part->is_object()) {
        total += part->value("price", 0);
    }
    if (const auto part = request.find("PremiumLaneOrder"); part != request.end() && part->is_object()) {
        total += part->value("TotalPrice", 0);
    }
    if (const auto part = request.find("CarWashOrder"); part != request.end() && part->is_object()) {
        total += part->value("price", 0);
    }
    return total;
}

// Each line's price must be the catalogue's, so that a cart cannot set its own prices.
std::optional<std::string> WrongPrice(const Backend& backend, const nlohmann::json& request) {
    // These two parts carry catalogue products in their lines. The first problem found is returned
    // as text for the 400 reply, and nothing means that the lines passed.
    for (const char* key : {"PreOrder", "LoungeOrder"}) {
        const auto part = request.find(key);
        if (part == request.end() || !part->is_object() || !(*part)["orderedProducts"].is_array()) {
            continue;
        }
        for (const nlohmann::json& line : (*part)["orderedProducts"]) {
            // Must come before the value() calls below and in LineTotal, which throw when called
            // on something that is not an object.
            if (!line["product"].is_object()) {
                return "an order line has no product";
            }
            const nlohmann::json& product = line["product"];
            const auto known = backend.catalogue.Product(product.value("productId", 0), false);
            if (!known) {
                return "product " + std::to_string(product.value("productId", 0)) + " is not in the catalogue";
            }
            if ((*known)["price"] != product["price"]) {
                return "product " + std::to_string(product.value("productId", 0)) + " carries another price";
            }
            // A negative quantity would pull the sum down: 3 at 500 and -1 at 500 would come to
            // 1000. A missing quantity reads as 0 and is refused too.
            if (line.value("quantity", 0) <= 0) {
                return "a line has no quantity";
            }
        }
    }
    return std::nullopt;
}

// One unit of a lounge product stands for one guest, so lines of 2 and 1 make 3 guests. Both the
// capacity check and the booking count this way.
int Guests(const nlohmann::json& lounge) {
    int guests = 0;
    for (const nlohmann::json& line : lounge["orderedProducts"]) {
        guests += line.value("quantity", 0);
    }
    return guests;
}

}  // namespace

// Checkout, the receipts' orders and the promo-code vouchers.
void AddOrderRoutes(Router& router, Backend& backend) {
    router.Add(Port::Secure, "POST", "order/CreateOrder", HeaderRule::Bearer, BodyRule::Json, [&backend](Call& call) {
        // The checks run from the shape of the body to its contents, and each one returns at once.
        // Nothing is stored before the last has passed, so a refused checkout leaves no order
        // behind.
        const auto problems = CheckBody(call.json, schemas::CreateOrderRequest);
        if (!problems.empty()) {
            return call.Reject(400, "CreateOrderRequest: " + problems.front());
        }
        if (auto wrong = WrongPrice(backend, call.json)) {
            return call.Reject(400, "CreateOrderRequest: " + *wrong);
        }
        // A premium lane part may cost nothing, so a sum of 0 is accepted when that key is in the
        // request.
        if (PartsTotal(call.json) == 0 && !call.json.contains("PremiumLaneOrder")) {
            return call.Reject(400, "CreateOrderRequest: the order has no parts");
        }
        // A missing TotalPrice reads as 0 and so fails for any order that costs something. Both
        // sides are long long, so neither is narrowed before they are compared.
        if (PartsTotal(call.json) != call.json.value("TotalPrice", 0LL)) {
            return call.Reject(400, "CreateOrderRequest: TotalPrice is not the sum of its parts");
        }
        // The card is looked up under the calling user's id, together with the token from the
        // request.
        const Card* card = backend.wallet.Find(*call.userId, call.json.value("PaymentTokenId", 0));
        if (!card) {
            return PaymentFailure(
                400, Pick(call.Finnish(), "The payment card was not found.", "Maksukorttia ei löytynyt."), "Unknown");
        }
        if (card->declines) {
            return PaymentFailure(402, Pick(call.Finnish(), "The card was declined.", "Kortti hylättiin."), "Unknown");
        }
        if (const auto lounge = call.json.find("LoungeOrder"); lounge != call.json.end() && lounge->is_object()) {
            // Places are counted per lounge and calendar day, not per hour. The day comes from
            // visitStartTime and the lounge from the first line, and all guests of the order count
            // towards that lounge.
            const QDate day = Parse((*lounge)["visitStartTime"]).date();
            const std::string storeId = (*lounge)["orderedProducts"].empty()
                                            ? ""
                                            : (*lounge)["orderedProducts"][0]["product"].value("storeId", "");
            // With a capacity of 20 and 18 booked, 2 places are free, so 3 guests are refused and
            // 2 are accepted. The max keeps the figure from going below zero.
            const int free = std::max(0, Catalogue::LoungeCapacity(storeId, day) - backend.orders.Booked(storeId, day));
            if (Guests(*lounge) > free) {
                return PaymentFailure(
                    409, Pick(call.Finnish(), "The lounge is full at that time.", "Lounge on täynnä valittuna aikana."),
                    "MaximumOrderLimitReached");
            }
        }
        // The new order has status Created and holds no lounge places yet; those are booked in
        // order/CompleteOrder.
        return Reply::Json(backend.orders.Create(*backend.accounts.Find(*call.userId), call.json, call.now));
    });

    // One route does two steps, chosen by the stored state. The first call takes the order from
    // Created to PaymentCompleted; a later one takes a valid to-go voucher from 1 to 3. When
    // neither fits, such as a second call on a parking order, the answer is 409.
    router.Add(
        Port::Secure, "POST", "order/CompleteOrder/{id}", HeaderRule::Bearer, BodyRule::Empty, [&backend](Call& call) {
            // atoi gives 0 for text that is no number. Ids start at 52001, so that ends in the 404
            // below.
            nlohmann::json* order = backend.orders.Find(*call.userId, std::atoi(call.captures["id"].c_str()));
            if (!order) {
                return Reply::Error(404, Pick(call.Finnish(), "No such order.", "Tilausta ei löytynyt."));
            }
            nlohmann::json& voucher = (*order)["PreOrder"];
            if ((*order)["OrderStatus"] == status::Created) {
                // Paying: the voucher becomes valid, the lounge places are taken, parking gets its code.
                (*order)["OrderStatus"] = status::PaymentCompleted;
                if (voucher.is_object()) {
                    // From here AgeVoucher can turn the voucher to 2 on a read, once the day set
                    // on the next line has passed.
                    voucher["status"] = 1;
                    voucher["expirationDateTime"] = IsoTime(call.now.addDays(1));
                }
                nlohmann::json& lounge = (*order)["LoungeOrder"];
                // empty() is also true for null, so a lounge part without products books nothing
                // and the [0] below is not reached.
                if (lounge.is_object() && !lounge["orderedProducts"].empty()) {
                    // Lounge and day must be derived just as in CreateOrder, or the booking would
                    // land under a key that the capacity check does not read.
                    backend.orders.Book(lounge["orderedProducts"][0]["product"].value("storeId", ""),
                                        Parse(lounge["visitStartTime"]).date(), Guests(lounge));
                }
                nlohmann::json& parking = (*order)["ParkingOrder"];
                if (parking.is_object()) {
                    // The picture is made from the order reference and stored with the order, so
                    // later reads return it without making it again.
                    parking["qrCode"] = QrPicture::Json((*order)["OrderReference"].get<std::string>());
                }
                return Reply::Empty();
            }
            if (voucher.is_object() && voucher["status"] == 1) {
                // Redeeming at the counter: the activation countdown starts now.
                voucher["status"] = 3;
                // AgeVoucher measures the activation time from this moment and sets the voucher to
                // 4 when it has run out.
                voucher["activatedDateTime"] = IsoTime(call.now);
                return Reply::Empty();
            }
            return Reply::Error(409, Pick(call.Finnish(), "The order is already completed.", "Tilaus on jo käytetty."));
        });

    router.Add(Port::Secure, "GET", "order/GetOrder/{id}", HeaderRule::Bearer, BodyRule::Empty, [&backend](Call& call) {
        // Get returns a copy, so whatever TellOrder does to it for the language of this call stays
        // out of the stored order.
        auto order = backend.orders.Get(*call.userId, std::atoi(call.captures["id"].c_str()), call.now);
        if (!order) {
            return Reply::Error(404, Pick(call.Finnish(), "No such order.", "Tilausta ei löytynyt."));
        }
        backend.catalogue.TellOrder(*order, call.Finnish());
        return Reply::Json(*order);
    });
    router.Add(Port::Secure, "GET", "order/GetOrders", HeaderRule::Bearer, BodyRule::Empty, [&backend](Call& call) {
        nlohmann::json orders = backend.orders.All(*call.userId, call.now);
        for (nlohmann::json& order : orders) {
            backend.catalogue.TellOrder(order, call.Finnish());
        }
        return Reply::Json(orders);
    });

    router.Add(Port::Secure, "POST", "promocode", HeaderRule::Bearer, BodyRule::Json, [&backend](Call& call) {
        const auto problems = CheckBody(call.json, schemas::AddPromocodeRequest);
        if (!problems.empty()) {
            return call.Reject(400, "AddPromocodeRequest: " + problems.front());
        }
        nlohmann::json order;
        const Account& owner = *backend.accounts.Find(*call.userId);
        // The order is filled in only for Granted; the other two cases return before it is used.
        switch (backend.orders.SpendPromocode(owner, TextOf(call.json, "Promocode").value_or(""), call.now, order)) {
        case OrderBook::Promo::Unknown:
            return Reply::Error(404, Pick(call.Finnish(), "The promo code is not valid.", "Kampanjakoodi ei kelpaa."));
        case OrderBook::Promo::Used:
            return Reply::Error(409, Pick(call.Finnish(), "You have already used this promo code.",
                                          "Olet jo käyttänyt tämän kampanjakoodin."));
        case OrderBook::Promo::Granted: break;
        }
        return Reply::Json(order);
    });

    router.Add(Port::Secure, "POST", "promocode/CompleteOrder/{id}", HeaderRule::Bearer, BodyRule::Json,
               [&backend](Call& call) {
                   const auto problems = CheckBody(call.json, schemas::Order);
                   if (!problems.empty()) {
                       return call.Reject(400, "Order: " + problems.front());
                   }
                   const int id = std::atoi(call.captures["id"].c_str());
                   // The id stands in both the path and the body, and a mismatch is refused before
                   // any order is looked up.
                   if (call.json.value("OrderId", 0) != id) {
                       return call.Reject(400, "the body's OrderId is not the one in the path");
                   }
                   if (call.json.value("OrderStatus", 0) != status::VoucherCompleted) {
                       return call.Reject(400, "a confirmed voucher is sent with OrderStatus 15");
                   }
                   nlohmann::json* order = backend.orders.Find(*call.userId, id);
                   // Only an order still in status Voucher (14) can be confirmed. Confirming sets
                   // it to 15, so a repeated call gets this 404, as does an unknown id or another
                   // user's order.
                   if (!order || (*order)["OrderStatus"] != status::Voucher) {
                       return Reply::Error(404,
                                           Pick(call.Finnish(), "No voucher waits for confirmation under this order.",
                                                "Tällä tilauksella ei ole vahvistettavaa seteliä."));
                   }
                   (*order)["OrderStatus"] = status::VoucherCompleted;
                   // Only the list of names is taken from the body. Validity, prices and owner
                   // stay as stored, whatever the client sent for them.
                   const nlohmann::json& lane = call.json["PremiumLaneOrder"];
                   if (lane.is_object() && lane["premiumLaneOrderNames"].is_array()) {
                       (*order)["PremiumLaneOrder"]["premiumLaneOrderNames"] = lane["premiumLaneOrderNames"];
                   }
                   return Reply::Json(*order);
               });
}

}  // namespace varnholm::sandbox
