/*
 * Holds what the sandbox serves and writes against what the app expects to read. Replies are
 * compared by their key sets, the flight boards by their remark codes and tags, the settings file
 * by loading it with the app's own AppSettings, and a picture by decoding it. The tests enter
 * through the same addresses and paths that the data itself names, so a wrong link fails as surely
 * as wrong content.
 */
#include "tests/tools/sandbox/SandboxClient.h"

#include "app/AppSettings.h"
#include "tools/sandbox/FlightBoard.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include <set>

namespace varnholm::sandbox::testing {
namespace {

// Collects only the names of the members, so one that is null still counts as present. The
// argument should be an object: for an array, items() would yield the indexes as keys.
std::set<std::string> Keys(const nlohmann::json& object) {
    std::set<std::string> keys;
    for (const auto& [key, value] : object.items()) {
        keys.insert(key);
    }
    return keys;
}

// A path to read and the exact keys expected in its answer. The bearer flag has to fit the
// operation, because the sandbox refuses a missing token where one is needed as well as a token
// where none belongs.
struct Family {
    const char* path;
    bool bearer;
    std::set<std::string> keys;  // of the object, or of the first element of an array
};

// One read per family, each compared key for key with the wire model it must carry.
TEST(SandboxWire, EveryFamilyAnswersWithTheKeysOfItsModel) {
    Sandbox sandbox(TestOptions());
    SandboxClient client(sandbox);
    const std::string token = client.LogIn()["access_token"];
    // The sets are compared for equality, so a key too many fails like a key too few. A followed
    // flight may be an arrival or a departure, so myflights lists the keys of both boards together
    // and adds is_departure.
    const std::vector<Family> families = {
        {"airports/qev/departures/utc",
         false,
         {"tag", "pushTag", "flightNumber", "homeAirport", "flightRouteCodes", "flightRouteAirports",
          "publicRemarkCode", "publicRemarkText", "codeShareFlights", "scheduledTime", "estimatedTime", "touchdownTime",
          "gate", "checkin_min", "checkin_max", "boardingTime", "previousGate", "departureTerminal"}},
        {"airports/qev/arrivals/utc",
         false,
         {"tag", "pushTag", "flightNumber", "homeAirport", "flightRouteCodes", "flightRouteAirports",
          "publicRemarkCode", "publicRemarkText", "codeShareFlights", "scheduledTime", "estimatedTime", "touchdownTime",
          "belt", "approachTime", "firstBagOnBelt", "lastBagOnBelt", "arrivalTerminal"}},
        {"myflights",
         true,
         {"tag",
          "pushTag",
          "flightNumber",
          "homeAirport",
          "flightRouteCodes",
          "flightRouteAirports",
          "publicRemarkCode",
          "publicRemarkText",
          "codeShareFlights",
          "scheduledTime",
          "estimatedTime",
          "touchdownTime",
          "belt",
          "approachTime",
          "firstBagOnBelt",
          "lastBagOnBelt",
          "arrivalTerminal",
          "gate",
          "checkin_min",
          "checkin_max",
          "boardingTime",
          "previousGate",
          "departureTerminal",
          "is_departure"}},
        {"account/Get",
         true,
         {"UserId", "FirstNames", "LastName", "Email", "PhoneNumber", "VehicleLicensePlateNumber"}},
        {"time/utc", false, {"Time"}},
        {"appVersion?platform=Android",
         false,
         {"Version", "UpdateTitle", "UpdateDescription", "UpdateUrl", "IsForced"}},
        {"securityQueues", false, {"Name", "WaitingTimeInSeconds", "OpenNow"}},
        {"securityForecasts/Security%20Point%201",
         false,
         {"messageTimestamp", "checkpointName", "averageCapacity", "averageProcessing", "averageWaiting",
          "averageWaitingTime", "countEnteringQueue", "countEnteringProcess", "countExitingProcess"}},
        {"news/crisisnews", false, {"Title", "Ingress", "Text", "Slug", "Image", "start_date", "attention_type"}},
        {"services/categories", false, {"Uuid", "Id", "Name", "ImageUrl", "MobileFrontOrder"}},
        {"lounges",
         false,
         {"StoreId", "Name", "image", "isBehindPassportControl", "serviceHours", "offerings", "availableSlots",
          "description"}},
        {"clickandcollect/cc-nordic-deli/products",
         false,
         {"serviceId", "storeId", "storeName", "productId", "name", "description", "details", "image", "price",
          "vatAmount", "vatPercent", "productContents"}},
        {"payment/GetCardDetails",
         true,
         {"TokenId", "Pan", "CardName", "Type", "ExpireYear", "ExpireMonth", "IsDefault"}},
        {"order/GetOrders",
         true,
         {"OrderId", "OrderReference", "PaymentTokenId", "Username", "FirstNames", "LastName", "OrderStatus",
          "DateCreated", "ValidUntil", "SortDateTime", "TotalPrice", "TotalVat", "ClickAndCollectOrder", "ParkingOrder",
          "PremiumLaneOrder", "PreOrder", "LoungeOrder", "CarWashOrder"}},
        {"parking/details?startTime=2026-06-16T09:00:00Z",
         false,
         {"ParkingHall", "Product", "Duration", "Availability", "Price", "VatAmount", "DefaultPrice", "PricingLabel",
          "Campaign"}},
        {"premiumLane/Price", false, {"price", "vatPercentage", "totalVat"}},
        {"map/endpoints/", false, {"basemap", "spaceFeatures", "pointFeatures", "spriteSheets"}},
    };
    for (const Family& family : families) {
        SCOPED_TRACE(family.path);
        const auto answer =
            client.Get(family.path, family.bearer ? SandboxClient::Bearer(token) : SandboxClient::Standard());
        ASSERT_EQ(answer.status, 200);
        const nlohmann::json value = answer.Json();
        // A body that is not valid JSON ends up as a discarded value, which is caught here before
        // its type is examined.
        ASSERT_FALSE(value.is_discarded());
        // An empty array has no first element, and reading value[0] from it would be undefined.
        // Families that answer with a list, such as the orders or the payment cards, therefore
        // need at least one entry in the demo account.
        ASSERT_TRUE(value.is_object() || (value.is_array() && !value.empty()));
        // For an array only the first element is compared; the others are not looked at.
        EXPECT_EQ(Keys(value.is_array() ? value[0] : value), family.keys);
    }
    EXPECT_TRUE(sandbox.Faults().empty());
}

// The default boards show every remark code, and a requested size is honoured.
TEST(SandboxWire, BoardsCarryEveryRemarkCodeAndAnyNumberOfFlights) {
    Sandbox sandbox(TestOptions());
    SandboxClient client(sandbox);
    std::set<std::string> codes;
    for (const char* list : {"airports/qev/departures/utc", "airports/qev/arrivals/utc"}) {
        for (const nlohmann::json& flight : client.Get(list).Json()) {
            // A flight may have no remark, and reading a null as a string would throw.
            if (flight["publicRemarkCode"].is_string()) {
                codes.insert(flight["publicRemarkCode"].get<std::string>());
            }
        }
    }
    const auto& all = FlightBoard::RemarkCodes();
    // Compared as sets, so order and repeats do not matter. The two boards are judged together: a
    // code may appear on just one of them, but one missing from both fails, and so does one that
    // RemarkCodes does not list.
    EXPECT_EQ(codes, std::set<std::string>(all.begin(), all.end()));

    // Changes the size of the board while the sandbox is running; the next read already shows it.
    sandbox.SetFlightCount(5000);
    const nlohmann::json many = client.Get("airports/qev/departures/utc").Json();
    ASSERT_EQ(many.size(), 5000u);
    std::set<std::string> tags;
    for (const nlohmann::json& flight : many) {
        tags.insert(flight["tag"].get<std::string>());
    }
    // The set drops repeats, so 5000 remain only if no two flights share a tag. Following a flight
    // relies on this, since the tag is all that identifies it there.
    EXPECT_EQ(tags.size(), 5000u);
}

// The app must be able to start from what the sandbox writes.
TEST(SandboxWire, WritesASettingsFileTheAppAccepts) {
    Sandbox sandbox(TestOptions());
    // Load returns no value when it rejects the file and puts the reason in error, which the
    // assertion prints.
    QString error;
    const auto settings = AppSettings::Load(sandbox.SettingsPath(), error);
    ASSERT_TRUE(settings.has_value()) << error.toStdString();
    EXPECT_EQ(settings->backendUrl, sandbox.BackendUrl());
    // The path is taken from the loaded settings rather than from the sandbox, so this proves that
    // the app would find the bundle and that it holds the authority's certificate byte for byte.
    QFile authorities(settings->authorityBundle);
    ASSERT_TRUE(authorities.open(QIODevice::ReadOnly));
    EXPECT_EQ(authorities.readAll(), sandbox.AuthorityPem());
    // The bundle is meant for the app to read, so it may hold the certificate but not the key that
    // signs with it.
    EXPECT_FALSE(sandbox.AuthorityPem().contains("PRIVATE KEY"));
}

TEST(SandboxWire, ServesThePicturesItsDataNames) {
    Sandbox sandbox(TestOptions());
    SandboxClient client(sandbox);
    const nlohmann::json products = client.Get("lounges/lounge-varnholm/products").Json();
    const std::string address = products[0]["image"];
    // On the plain port, which the app's picture cache reaches with the platform's own trust.
    const std::string web = sandbox.WebUrl().toString().toStdString();
    // Searching from position 0 backwards can match only at the start, which makes this a prefix
    // test. It must hold before substr below, which cuts off as many characters as web has and
    // leaves the picture's path.
    ASSERT_EQ(address.rfind(web, 0), 0u) << address;
    const auto picture = client.Get(address.substr(web.size()), {});
    ASSERT_EQ(picture.status, 200);
    // A status of 200 says nothing about the content, so the body is decoded as PNG. Bytes that
    // are no picture give a null image.
    const QImage image = QImage::fromData(QByteArray::fromStdString(picture.body), "PNG");
    EXPECT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 100);
}

}  // namespace
}  // namespace varnholm::sandbox::testing
