/*
 * Fills a backend with one traveller whose data looks current at whatever `now` is passed in. The
 * account is registered first, because its id keys the cards and the orders that follow. Followed
 * flights are picked from the boards generated for the same `now`, and SeedOrders comes last. Each
 * order there is built the same way: a common head from OrderHead, then one or two members that
 * carry the receipt's details, then Insert. The catalogue must already hold the products named by
 * number.
 */
#include "tools/sandbox/DemoAccount.h"

#include "tools/sandbox/Backend.h"
#include "tools/sandbox/Json.h"
#include "tools/sandbox/QrPicture.h"

#include <QTimeZone>

namespace varnholm::sandbox {
namespace {

// Counts whole days from the UTC date of `now` and then sets the hour, so the time of day in `now`
// has no effect. With `now` at Monday 14:20 UTC, At(now, 1, 5) is Tuesday 05:00 UTC; negative days
// lie in the past.
QDateTime At(const QDateTime& now, int days, int hour, int minute = 0) {
    return QDateTime(now.toUTC().date().addDays(days), QTime(hour, minute), QTimeZone::utc());
}

// The id must exist in the catalogue, since the result is dereferenced unchecked. The product is
// nested whole, which is the shape that Total and Vat read.
nlohmann::json Line(const Backend& backend, int productId, int quantity) {
    return {{"quantity", quantity}, {"product", *backend.catalogue.Product(productId, false)}};
}

// Prices are whole numbers per item. One item at 500 and two at 300 give 1 * 500 + 2 * 300 = 1100;
// no lines give 0.
int Total(const nlohmann::json& lines) {
    int total = 0;
    for (const nlohmann::json& line : lines) {
        total += line["quantity"].get<int>() * line["product"]["price"].get<int>();
    }
    return total;
}

// vatAmount is per item, like the price, and so is multiplied by the quantity too.
int Vat(const nlohmann::json& lines) {
    int total = 0;
    for (const nlohmann::json& line : lines) {
        total += line["quantity"].get<int>() * line["product"]["vatAmount"].get<int>();
    }
    return total;
}

// The demo account's orders were paid with its stored card.
constexpr int kDemoCardToken = 4101;

// The plate repeats the one that SeedDemoAccount gives the account, so change the two together.
// `reference` appears only inside the QR picture.
nlohmann::json Parking(const std::string& hall, const QDateTime& start, const QDateTime& end, int price,
                       const std::string& reference) {
    return {{"startTime", IsoTime(start)},
            {"endTime", IsoTime(end)},
            {"actualEndTime", nullptr},
            {"parkingHall", hall},
            {"price", price},
            {"campaignId", nullptr},
            {"licensePlate", "VRN-204"},
            {"marketingPermission", false},
            {"qrCode", QrPicture::Json(reference)}};
}

void SeedOrders(Backend& backend, const Account& owner, const QDateTime& now) {
    OrderBook& orders = backend.orders;
    const int user = owner.userId;

    const nlohmann::json deli = {Line(backend, 101, 1), Line(backend, 104, 2)};
    // The pickup window is 10:00 to 12:00 UTC on today's date whatever the hour of `now`, so it
    // can be ahead, open or over. The head and the ClickAndCollectOrder member below must give the
    // same window.
    nlohmann::json pickup = OrderHead(owner, kDemoCardToken, status::PaymentCompleted, now.addSecs(-3600),
                                      At(now, 0, 10), At(now, 0, 12), Total(deli), Vat(deli));
    // Pickup lines are flat: the product's fields stand beside the quantity, and its name goes
    // under "title". The other orders with products keep the nested lines from Line() instead.
    nlohmann::json pickupLines = nlohmann::json::array();
    for (const nlohmann::json& line : deli) {
        const nlohmann::json& product = line["product"];
        pickupLines.push_back({{"serviceId", product["serviceId"]},
                               {"storeId", product["storeId"]},
                               {"storeName", product["storeName"]},
                               {"productId", product["productId"]},
                               {"quantity", line["quantity"]},
                               {"description", product["description"]},
                               {"title", product["name"]},
                               {"price", product["price"]},
                               {"image", product["image"]}});
    }
    pickup["ClickAndCollectOrder"] = {{"earliestPickupDateTime", IsoTime(At(now, 0, 10))},
                                      {"latestPickupDateTime", IsoTime(At(now, 0, 12))},
                                      {"clickAndCollectOrderDetails", pickupLines}};
    orders.Insert(user, pickup);

    const nlohmann::json coffee = {Line(backend, 202, 2), Line(backend, 203, 1)};
    nlohmann::json voucher = OrderHead(owner, kDemoCardToken, status::PaymentCompleted, now.addSecs(-1800),
                                       now.addSecs(-1800), now.addDays(1), Total(coffee), Vat(coffee));
    // This voucher is still usable: it expires 20 hours from `now` and has no activatedDateTime,
    // unlike the next one.
    voucher["PreOrder"] = {{"status", 1},
                           {"expirationDateTime", IsoTime(now.addSecs(20 * 3600))},
                           {"orderedProducts", coffee},
                           {"activationDuration", 180}};
    orders.Insert(user, voucher);

    const nlohmann::json bakery = {Line(backend, 211, 2)};
    nlohmann::json redeemed = OrderHead(owner, kDemoCardToken, status::PaymentCompleted, now.addDays(-3),
                                        now.addDays(-3), now.addDays(-2), Total(bakery), Vat(bakery));
    // All its times lie in the past and in order: bought three days ago, activated ten minutes
    // (600 s) later, expired two days ago.
    redeemed["PreOrder"] = {{"status", 4},
                            {"expirationDateTime", IsoTime(now.addDays(-2))},
                            {"activatedDateTime", IsoTime(now.addDays(-3).addSecs(600))},
                            {"orderedProducts", bakery},
                            {"activationDuration", 180}};
    orders.Insert(user, redeemed);

    const nlohmann::json guests = {Line(backend, 301, 2)};
    nlohmann::json lounge = OrderHead(owner, kDemoCardToken, status::PaymentCompleted, now.addDays(-1), At(now, 1, 5),
                                      At(now, 1, 8), Total(guests), Vat(guests));
    lounge["LoungeOrder"] = {{"visitStartTime", IsoTime(At(now, 1, 5))},
                             {"visitEndTime", IsoTime(At(now, 1, 8))},
                             {"orderedProducts", guests}};
    orders.Insert(user, lounge);
    // The visit is booked apart from the order. The date and the 2 repeat the visit's start and
    // the quantity in `guests`, so they must change together.
    orders.Book("lounge-varnholm", At(now, 1, 5).date(), 2);

    const QDateTime parkStart = At(now, 3, 6, 30);
    const QDateTime parkEnd = At(now, 7, 21);
    // The price includes 24 % VAT, so the VAT share is price * 24 / 124. Here 5500 * 24 = 132000,
    // and 132000 / 124 gives 1064 in whole numbers. Multiplying first matters, because 24 / 124
    // alone would be 0.
    nlohmann::json parking = OrderHead(owner, kDemoCardToken, status::PaymentCompleted, now.addDays(-2), parkStart,
                                       parkEnd, 5500, 5500 * 24 / 124);
    // Read before Insert, since the reference made from this id is part of the order that is
    // handed over.
    const int parkingId = orders.NextId();
    parking["ParkingOrder"] = Parking("P3", parkStart, parkEnd, 5500, "QEV-P-" + std::to_string(parkingId));
    orders.Insert(user, parking);

    const QDateTime washStart = At(now, 10, 5);
    const QDateTime washEnd = At(now, 12, 22);
    // One order for two services, so the head carries both prices: 15800 in all, of which 15800 *
    // 24 / 124 = 3058 is VAT. The wash is ready when the parking ends.
    nlohmann::json withWash = OrderHead(owner, kDemoCardToken, status::PaymentCompleted, now.addDays(-1), washStart,
                                        washEnd, 7900 + 7900, (7900 + 7900) * 24 / 124);
    withWash["ParkingOrder"] = Parking("P1", washStart, washEnd, 7900, "QEV-P-" + std::to_string(orders.NextId()));
    withWash["CarWashOrder"] = {
        {"pickupDate", IsoTime(washEnd)}, {"washType", "Combined"}, {"model", "Volvo V60"},
        {"licensePlate", "VRN-204"},      {"price", 7900},          {"ShoppingFooter", nullptr}};
    orders.Insert(user, withWash);

    // A free voucher: no card, no price and no VAT. The head and FreePremiumLane get the same 30
    // days, from five days ago to 25 days ahead.
    nlohmann::json lane = OrderHead(owner, 0, status::Voucher, now.addDays(-5), now.addDays(-5), now.addDays(25), 0, 0);
    lane["PremiumLaneOrder"] = FreePremiumLane(owner, now.addDays(-5), now.addDays(25));
    orders.Insert(user, lane);

    // A stay that is wholly over: ordered 45 days ago, begun 40 days ago and ended 33 days ago.
    const QDateTime pastStart = At(now, -40, 7);
    const QDateTime pastEnd = At(now, -33, 19);
    nlohmann::json past = OrderHead(owner, kDemoCardToken, status::PaymentCompleted, now.addDays(-45), pastStart,
                                    pastEnd, 6100, 6100 * 24 / 124);
    past["ParkingOrder"] = Parking("P2", pastStart, pastEnd, 6100, "QEV-P-" + std::to_string(orders.NextId()));
    orders.Insert(user, past);
}

}  // namespace

void SeedDemoAccount(Backend& backend, const std::string& email, const std::string& password, const QDateTime& now) {
    Account account;
    account.firstNames = "Aino";
    account.lastName = "Virtanen";
    account.email = email;
    account.phoneNumber = "+358 40 555 0123";
    account.licensePlate = "VRN-204";
    // Register has to succeed, as its result is dereferenced unchecked; the address must therefore
    // be one it accepts.
    const int id = *backend.accounts.Register(std::move(account), password);
    // `account` has been moved from, so the stored account is fetched again. The flights below
    // must be added to that one and not to a local copy.
    Account& owner = *backend.accounts.Find(id);

    backend.wallet.Add(id, {0, "424242******4242", "Everyday Visa", "Visa", "2028", "09", false, false});
    backend.wallet.Add(id, {0, "545454******5454", "Travel card", "MasterCard", "2027", "03", false, false});
    // The last flag, set on this card only, marks the one that is declined.
    backend.wallet.Add(id, {0, "400000******0002", "Declined test card", "Visa", "2029", "01", false, true});

    // One departure later today and the latest arrival that has landed.
    for (const nlohmann::json& flight : backend.flights.Departures(now, false)) {
        // Both sides come from IsoTime, and ISO times of one form sort as text in time order. The
        // board is sorted too, so the first hit is the earliest departure more than two hours
        // ahead.
        if (flight["scheduledTime"].get<std::string>() > IsoTime(now.addSecs(2 * 3600))) {
            owner.followedFlights.insert(flight["tag"].get<std::string>());
            break;
        }
    }
    std::string landed;
    // Runs to the end on purpose: the list is in time order, so each landed flight replaces the
    // one before and the latest remains. A null remark code simply compares unequal.
    for (const nlohmann::json& flight : backend.flights.Arrivals(now, false)) {
        if (flight["publicRemarkCode"] == "LAN") {
            landed = flight["tag"].get<std::string>();
        }
    }
    if (!landed.empty()) {
        owner.followedFlights.insert(landed);
    }

    SeedOrders(backend, owner, now);
}

}  // namespace varnholm::sandbox
