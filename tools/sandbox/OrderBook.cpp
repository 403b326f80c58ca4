/*
 * Builds orders as JSON documents and keeps them in memory, each with the user id of its owner.
 * Create and SpendPromocode both start from OrderHead, fill in a part and store the result through
 * Insert, which hands out the ids. Get and All first move a to-go voucher on by the clock and then
 * return copies, while Find gives a pointer into the map so that a caller can change the stored
 * order.
 */
#include "tools/sandbox/OrderBook.h"

#include "tools/sandbox/Accounts.h"
#include "tools/sandbox/Json.h"

#include <QString>

#include <algorithm>

namespace varnholm::sandbox {
namespace {

// Codes the demo hands out: each gives a premium security lane voucher, once per account.
struct PromoSpec {
    // Has to be in capitals, because SpendPromocode upper-cases the typed code before comparing.
    const char* code;
    int validDays;
};
constexpr PromoSpec kPromocodes[] = {{"FASTLANE", 30}, {"QEV-SUMMER", 90}};

// The parts an order may hold; one of them is filled in.
constexpr const char* kParts[] = {"ClickAndCollectOrder", "ParkingOrder", "PremiumLaneOrder", "PreOrder",
                                  "LoungeOrder",          "CarWashOrder"};

// Null, a number or text that is not ISO 8601 gives an invalid QDateTime rather than an exception;
// Create relies on this for its fallback times.
QDateTime Parse(const nlohmann::json& value) {
    return value.is_string() ? QDateTime::fromString(QString::fromStdString(value.get<std::string>()), Qt::ISODate)
                             : QDateTime();
}

nlohmann::json PartOrNull(const nlohmann::json& request, const char* key) {
    const auto found = request.find(key);
    return found == request.end() ? nlohmann::json(nullptr) : *found;
}

}  // namespace

nlohmann::json OrderHead(const Account& owner, int paymentTokenId, int status, const QDateTime& created,
                         const QDateTime& sort, const QDateTime& validUntil, int total, int vat) {
    nlohmann::json order = {
        {"PaymentTokenId", paymentTokenId},
        {"Username", owner.email},
        {"FirstNames", owner.firstNames},
        {"LastName", owner.lastName},
        {"OrderStatus", status},
        {"DateCreated", IsoTime(created)},
        {"ValidUntil", IsoTime(validUntil)},
        {"SortDateTime", IsoTime(sort)},
        {"TotalPrice", total},
        {"TotalVat", vat},
    };
    // Writing every part key, even as null, lets later code look a part up and test is_object()
    // without asking first whether the key exists.
    for (const char* part : kParts) {
        order[part] = nullptr;
    }
    return order;
}

nlohmann::json FreePremiumLane(const Account& owner, const QDateTime& from, const QDateTime& to) {
    return {{"validFrom", IsoTime(from)},
            {"validTo", IsoTime(to)},
            {"premiumLaneOrderNames",
             {{{"isPrimary", true},
               {"firstNames", owner.firstNames},
               {"lastName", owner.lastName},
               {"email", owner.email}}}},
            {"TotalPrice", 0},
            {"TotalVat", 0},
            {"ShoppingFooter", nullptr}};
}

std::string OrderBook::NextReference() {
    // Gives "QEV" and six digits: for 52001, 52001 * 7 = 364007, the remainder by 100000 is 64007,
    // and adding 100000 makes QEV164007. The addition keeps the length at six digits when the
    // remainder is small.
    return "QEV" + std::to_string(nextId_ * 7 % 100000 + 100000);
}

nlohmann::json OrderBook::Create(const Account& owner, const nlohmann::json& request, const QDateTime& now) {
    nlohmann::json order = OrderHead(owner, request.value("PaymentTokenId", 0), status::Created, now, now,
                                     now.addDays(1), request.value("TotalPrice", 0), request.value("TotalVat", 0));
    // Insert writes this same id into the stored copy, because nextId_ does not move until then.
    // Setting it here as well gives the returned order its id.
    order["OrderId"] = nextId_;
    order["OrderReference"] = NextReference();
    for (const char* part : kParts) {
        order[part] = PartOrNull(request, part);
    }
    // The receipt sorts by the moment the order is for, and stays valid until that has passed.
    QDateTime sort = now;
    QDateTime valid = now.addDays(1);
    // The first part found in this order decides the times. A premium lane changes only the
    // validity, so such an order still sorts by its creation time.
    if (order["LoungeOrder"].is_object()) {
        sort = Parse(order["LoungeOrder"]["visitStartTime"]);
        valid = Parse(order["LoungeOrder"]["visitEndTime"]);
    } else if (order["ParkingOrder"].is_object()) {
        sort = Parse(order["ParkingOrder"]["startTime"]);
        valid = Parse(order["ParkingOrder"]["endTime"]);
    } else if (order["PremiumLaneOrder"].is_object()) {
        valid = Parse(order["PremiumLaneOrder"]["validTo"]);
    }
    // A missing or unreadable time in the request falls back to now, or to one day ahead for the
    // validity.
    order["SortDateTime"] = IsoTime(sort.isValid() ? sort : now);
    order["ValidUntil"] = IsoTime(valid.isValid() ? valid : now.addDays(1));
    // The voucher's state is never taken from the request: it starts at 0 and becomes 1 when
    // order/CompleteOrder records the payment.
    if (order["PreOrder"].is_object()) {
        order["PreOrder"]["status"] = 0;
        order["PreOrder"].erase("activatedDateTime");
    }
    Insert(owner.userId, order);
    return order;
}

int OrderBook::Insert(int userId, nlohmann::json order) {
    const int id = nextId_++;
    order["OrderId"] = id;
    // A reference that came with the order is kept, which is how the one set by Create survives.
    if (!order.contains("OrderReference") || order["OrderReference"].is_null()) {
        order["OrderReference"] = NextReference();
    }
    orders_[id] = {userId, std::move(order)};
    return id;
}

void OrderBook::AgeVoucher(nlohmann::json& order, const QDateTime& now) {
    nlohmann::json& voucher = order["PreOrder"];
    if (!voucher.is_object()) {
        return;
    }
    const int current = voucher.value("status", 0);
    // The comparison is strict, so a voucher read exactly at its expiry time is still valid.
    if (current == 1 && Parse(voucher["expirationDateTime"]) < now) {
        voucher["status"] = 2;
    } else if (current == 3) {
        const QDateTime activated = Parse(voucher["activatedDateTime"]);
        // With the default of 180 seconds, a voucher activated at 12:00:00 is still 3 at 12:02:59
        // and turns 4 when read at 12:03:00.
        if (activated.isValid() && activated.addSecs(voucher.value("activationDuration", 180)) <= now) {
            voucher["status"] = 4;
        }
    }
}

nlohmann::json* OrderBook::Find(int userId, int orderId) {
    const auto found = orders_.find(orderId);
    // An unknown id and another user's order give the same null, so callers cannot tell the two
    // apart.
    if (found == orders_.end() || found->second.userId != userId) {
        return nullptr;
    }
    return &found->second.order;
}

std::optional<nlohmann::json> OrderBook::Get(int userId, int orderId, const QDateTime& now) {
    nlohmann::json* order = Find(userId, orderId);
    if (!order) {
        return std::nullopt;
    }
    AgeVoucher(*order, now);
    return *order;
}

nlohmann::json OrderBook::All(int userId, const QDateTime& now) {
    std::vector<nlohmann::json> list;
    for (auto& [id, entry] : orders_) {
        if (entry.userId == userId) {
            AgeVoucher(entry.order, now);
            list.push_back(entry.order);
        }
    }
    // Latest SortDateTime first. The comparator reads the key from const objects, so an order
    // passed to Insert must already carry it.
    std::sort(list.begin(), list.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
        return Parse(a["SortDateTime"]) > Parse(b["SortDateTime"]);
    });
    return nlohmann::json(list);
}

int OrderBook::Booked(const std::string& storeId, const QDate& day) const {
    // Looks up with find rather than operator[], so asking about a day adds no entry.
    const auto found = booked_.find({storeId, day});
    return found == booked_.end() ? 0 : found->second;
}

void OrderBook::Book(const std::string& storeId, const QDate& day, int guests) {
    booked_[{storeId, day}] += guests;
}

OrderBook::Promo OrderBook::SpendPromocode(const Account& owner, const std::string& code, const QDateTime& now,
                                           nlohmann::json& order) {
    // " fastlane " becomes "FASTLANE" and so matches.
    const std::string wanted = QString::fromStdString(code).trimmed().toUpper().toStdString();
    const auto spec = std::find_if(std::begin(kPromocodes), std::end(kPromocodes),
                                   [&](const PromoSpec& promo) { return wanted == promo.code; });
    if (spec == std::end(kPromocodes)) {
        return Promo::Unknown;
    }
    // The insert both tests and records the use: it fails when this code and account are already
    // in the set. Unknown codes have returned by now and never get in.
    if (!spentCodes_.insert({wanted, owner.userId}).second) {
        return Promo::Used;
    }
    const QDateTime until = now.addDays(spec->validDays);
    order = OrderHead(owner, 0, status::Voucher, now, now, until, 0, 0);
    order["PremiumLaneOrder"] = FreePremiumLane(owner, now, until);
    const int id = Insert(owner.userId, order);
    // Insert put the id and reference on its own copy, so the order is read back for the caller.
    // Find cannot return null here, as the id was just stored for this owner.
    order = *Find(owner.userId, id);
    return Promo::Granted;
}

}  // namespace varnholm::sandbox
