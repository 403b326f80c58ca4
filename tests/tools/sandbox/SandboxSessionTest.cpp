/*
 * Follows the state that the sandbox keeps between calls: logins, followed flights, orders and
 * their vouchers, lounge places and push subscriptions. The tests take a token, tag or id from one
 * answer, pass it to the next call and read the changed state back through another operation.
 * Expiry and countdowns are reached by advancing the sandbox's clock instead of waiting. Faults()
 * tells an ordinary refusal, such as a declined payment, from a request that the client got wrong.
 */
#include "tests/tools/sandbox/SandboxClient.h"

#include <gtest/gtest.h>

namespace varnholm::sandbox::testing {
namespace {

// Builds the body of account/LoginRefresh. The device id goes in twice, as ClientId and as
// UniqueDeviceToken, and the missing push token is sent as an explicit null rather than left out.
nlohmann::json Refresh(const std::string& refreshToken) {
    const nlohmann::json device = {{"Username", "demo@varnholm.example"},
                                   {"UniqueDeviceToken", SandboxClient::DeviceId()},
                                   {"DevicePushToken", nullptr},
                                   {"DevicePlatform", "android"}};
    return {{"ClientId", SandboxClient::DeviceId()},
            {"AppVersion", "1.0.0"},
            {"RefreshToken", refreshToken},
            {"MobileDevice", device}};
}

TEST(SandboxSession, AccessTokensExpireByTheSandboxClockAndRefreshOnce) {
    Sandbox sandbox(TestOptions());
    // Set before the login, so that the tokens are issued with this lifetime and report it as
    // expires_in.
    sandbox.SetTokenLifetime(std::chrono::seconds(600));
    SandboxClient client(sandbox);
    const nlohmann::json tokens = client.LogIn();
    ASSERT_EQ(tokens["token_type"], "bearer");
    EXPECT_EQ(tokens["expires_in"], 600);
    const std::string access = tokens["access_token"];

    // At 599 of 600 seconds the token still works; one second more brings its age to 600 and it is
    // refused, so the last moment of the lifetime is already outside it.
    sandbox.Clock().Advance(std::chrono::seconds(599));
    EXPECT_EQ(client.Get("account/Get", SandboxClient::Bearer(access)).status, 200);
    sandbox.Clock().Advance(std::chrono::seconds(1));
    EXPECT_EQ(client.Get("account/Get", SandboxClient::Bearer(access)).status, 401);

    // The refresh token is still accepted although the access token issued with it has just
    // expired.
    const auto renewed = client.Post("account/LoginRefresh", Refresh(tokens["refresh_token"]));
    ASSERT_EQ(renewed.status, 200);
    EXPECT_EQ(client.Get("account/Get", SandboxClient::Bearer(renewed.Json()["access_token"])).status, 200);
    // A refresh token is spent by its refresh: a second, concurrent refresh would lose the login.
    EXPECT_EQ(client.Post("account/LoginRefresh", Refresh(tokens["refresh_token"])).status, 400);
    // An expired token is the backend's ordinary answer, not a mistake of the client.
    EXPECT_TRUE(sandbox.Faults().empty());

    // Ends the renewed token as well, this time without moving the clock.
    sandbox.ExpireTokens();
    EXPECT_EQ(client.Get("account/Get", SandboxClient::Bearer(renewed.Json()["access_token"])).status, 401);
}

TEST(SandboxSession, FollowedFlightsAreKeptPerAccountAndPerDevice) {
    Sandbox sandbox(TestOptions());
    SandboxClient client(sandbox);
    const std::string token = client.LogIn()["access_token"];
    const nlohmann::json departures = client.Get("airports/qev/departures/utc").Json();
    // The tag comes from the board itself, so the sandbox knows the flight; this needs a board
    // with at least one departure.
    const std::string tag = departures[departures.size() - 1]["tag"];
    const std::string anonymous = "myflightsAnonymous/" + SandboxClient::DeviceId();

    EXPECT_EQ(client.Post(anonymous, {{"flightTag", tag}}).status, 200);
    const nlohmann::json followed = client.Get(anonymous).Json();
    ASSERT_EQ(followed.size(), 1u);
    EXPECT_EQ(followed[0]["tag"], tag);
    EXPECT_EQ(followed[0]["is_departure"], true);
    // The account's own list is measured while the device follows the flight and again after the
    // device has dropped it. An equal size shows that the anonymous delete did not reach into the
    // account.
    const std::size_t before = client.Get("myflights", SandboxClient::Bearer(token)).Json().size();

    // The tag travels as a form value in the query: "+" for blanks, "%3A" for colons.
    const std::string escaped = QUrl::toPercentEncoding(QString::fromStdString(tag)).toStdString();
    EXPECT_EQ(client.Send("DELETE", anonymous + "?flightTag=" + escaped, SandboxClient::Standard()).status, 200);
    EXPECT_TRUE(client.Get(anonymous).Json().empty());
    EXPECT_EQ(client.Get("myflights", SandboxClient::Bearer(token)).Json().size(), before);
    // A tag that belongs to no flight is answered with 404 but, as the next check shows, not
    // recorded as a fault.
    EXPECT_EQ(client.Post(anonymous, {{"flightTag", "2001-01-01T00:00:00Z-XX1"}}).status, 404);
    EXPECT_TRUE(sandbox.Faults().empty());
}

// Takes one voucher through its states: sent with status 0, it reads 1 after the first completion,
// 3 after the second and 4 once its countdown has run out. Two refused orders follow, of which
// only the second counts as a fault.
TEST(SandboxSession, CheckoutPaysRedeemsAndRefusesWhatABackendWould) {
    Sandbox sandbox(TestOptions());
    SandboxClient client(sandbox);
    const auto bearer = SandboxClient::Bearer(client.LogIn()["access_token"]);
    const nlohmann::json products = client.Get("preorder/togo-kahvila-kuura/products").Json();
    const nlohmann::json coffee = products[0];
    const nlohmann::json voucher = {
        {"status", 0}, {"orderedProducts", {{{"quantity", 2}, {"product", coffee}}}}, {"activationDuration", 180}};
    // The totals have to agree with the ordered lines: quantity 2 makes twice the unit price and
    // twice the unit VAT. The last order below breaks this on purpose.
    nlohmann::json request = {{"PaymentTokenId", 4101},
                              {"TotalPrice", 2 * coffee["price"].get<int>()},
                              {"TotalVat", 2 * coffee["vatAmount"].get<int>()},
                              {"PreOrder", voucher}};

    const auto created = client.Post("order/CreateOrder", request, bearer);
    ASSERT_EQ(created.status, 200);
    const int id = created.Json()["OrderId"];
    EXPECT_EQ(created.Json()["OrderStatus"], 1);
    const std::string complete = "order/CompleteOrder/" + std::to_string(id);
    EXPECT_EQ(client.Send("POST", complete, bearer).status, 200);
    EXPECT_EQ(client.Get("order/GetOrder/" + std::to_string(id), bearer).Json()["PreOrder"]["status"], 1);
    // Completing a valid voucher again redeems it at the counter; its countdown follows the clock.
    EXPECT_EQ(client.Send("POST", complete, bearer).status, 200);
    EXPECT_EQ(client.Get("order/GetOrder/" + std::to_string(id), bearer).Json()["PreOrder"]["status"], 3);
    // One second more than the activationDuration of 180, so the result does not hang on how the
    // exact end is treated.
    sandbox.Clock().Advance(std::chrono::seconds(181));
    EXPECT_EQ(client.Get("order/GetOrder/" + std::to_string(id), bearer).Json()["PreOrder"]["status"], 4);

    // Only the payment token changes, so the 402 can have no other cause.
    request["PaymentTokenId"] = 4103;
    const auto declined = client.Post("order/CreateOrder", request, bearer);
    EXPECT_EQ(declined.status, 402);
    EXPECT_EQ(declined.Json()["ErrorCode"], "Unknown");
    EXPECT_TRUE(sandbox.Faults().empty());

    // Puts the accepted payment token back, which leaves the wrong total as the only reason to
    // refuse. Unlike the declined payment, this is recorded as a fault.
    request["PaymentTokenId"] = 4101;
    request["TotalPrice"] = 1;
    EXPECT_EQ(client.Post("order/CreateOrder", request, bearer).status, 400);
    EXPECT_EQ(sandbox.Faults().size(), 1u);
}

// Lounge places are counted per day: the smaller lounge is booked out on Sundays, and every
// paid visit takes its guests from the day's count.
TEST(SandboxSession, LoungePlacesRunOutByDay) {
    Sandbox sandbox(TestOptions());
    SandboxClient client(sandbox);
    const auto bearer = SandboxClient::Bearer(client.LogIn()["access_token"]);
    // Fetches the lounge anew on each call, so a count taken before an order can be compared with
    // one taken after it. Index 2 is the entry for 17 June 2026, the day of the visit ordered
    // below.
    const auto places = [&](int day) {
        return client.Get("lounges/lounge-varnholm").Json()["availableSlots"]["counts"][day].get<int>();
    };
    // Builds an order for the lounge's first product with totals that fit the number of guests: 3
    // guests send three times its price and VAT.
    const auto visit = [&](const char* lounge, const char* start, const char* end, int guests) {
        const nlohmann::json adult = client.Get(std::string("lounges/") + lounge + "/products").Json()[0];
        return nlohmann::json{{"PaymentTokenId", 4101},
                              {"TotalPrice", guests * adult["price"].get<int>()},
                              {"TotalVat", guests * adult["vatAmount"].get<int>()},
                              {"LoungeOrder",
                               {{"visitStartTime", start},
                                {"visitEndTime", end},
                                {"orderedProducts", {{{"quantity", guests}, {"product", adult}}}}}}};
    };
    // 21 June 2026 is a Sunday, so a single guest is already one too many.
    const auto full =
        client.Post("order/CreateOrder",
                    visit("lounge-northern-lights", "2026-06-21T06:00:00Z", "2026-06-21T09:00:00Z", 1), bearer);
    EXPECT_EQ(full.status, 409);
    EXPECT_EQ(full.Json()["ErrorCode"], "MaximumOrderLimitReached");

    const int before = places(2);
    const auto order = client.Post("order/CreateOrder",
                                   visit("lounge-varnholm", "2026-06-17T06:00:00Z", "2026-06-17T09:00:00Z", 3), bearer);
    ASSERT_EQ(order.status, 200);
    // Creating the order takes no places yet. Only its completion does, which moves the count from
    // before to before - 3.
    EXPECT_EQ(places(2), before);
    const std::string complete = "order/CompleteOrder/" + std::to_string(order.Json()["OrderId"].get<int>());
    EXPECT_EQ(client.Send("POST", complete, bearer).status, 200);
    EXPECT_EQ(places(2), before - 3);
    EXPECT_TRUE(sandbox.Faults().empty());
}

// SendPush returns how many devices it reached, so 0 and 1 below tell whether the topic had a
// subscriber at that moment.
TEST(SandboxSession, PushReachesTheDevicesSubscribedToATopic) {
    Sandbox sandbox(TestOptions());
    SandboxClient client(sandbox);
    const std::string device = sandbox.NewDeviceToken();
    const auto registered =
        client.Post("push/register", {{"PushToken", device}, {"Platform", "android"}, {"UserId", "u-1"}});
    ASSERT_EQ(registered.status, 200);
    // The subscription names the endpoint handed out here, not the device token, so registering
    // has to come first. The device token is still what the message is fetched by.
    const std::string endpoint = registered.Json()["EndpointArn"];
    const nlohmann::json subscription = {{"EndpointArn", endpoint}, {"TopicId", "en-AY101"}, {"UserId", "u-1"}};
    EXPECT_TRUE(client.Post("push/subscribeAnonymous", subscription).Json().is_string());

    // This topic differs from the subscribed one only in its prefix, and it reaches nobody: the
    // whole topic name has to match.
    EXPECT_EQ(sandbox.SendPush({"fi-AY101", "", "Ignored", "", {}, 0}), 0);
    EXPECT_EQ(
        sandbox.SendPush({"en-AY101", "", "Gate change", "AY101 now leaves from gate 12", {{"flightTag", "t"}}, 1}), 1);
    // Fetching a message removes it, so the second fetch finds nothing and answers 204.
    const auto next = client.Plain("GET", "_sandbox/push/next?token=" + device + "&waitMs=2000");
    ASSERT_EQ(next.status, 200);
    EXPECT_EQ(next.Json()["title"], "Gate change");
    EXPECT_EQ(next.Json()["data"]["flightTag"], "t");
    EXPECT_EQ(client.Plain("GET", "_sandbox/push/next?token=" + device + "&waitMs=0").status, 204);

    // Leaving takes the topic as TopicName and needs no endpoint, whereas subscribing calls it
    // TopicId.
    const auto left = client.Post("push/unsubscribeAnonymous", {{"UserId", "u-1"}, {"TopicName", "en-AY101"}});
    EXPECT_EQ(left.Json(), true);
    EXPECT_EQ(sandbox.SendPush({"en-AY101", "", "Boarding", "", {}, 0}), 0);
}

}  // namespace
}  // namespace varnholm::sandbox::testing
