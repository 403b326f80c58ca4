/*
 * Checks both sides of the sandbox's strictness: a request that breaks the wire contract is
 * refused and recorded as a fault, and one that keeps it leaves no trace in Faults(). The breaches
 * are rows of a table sent one by one through the same client, with the log cleared in between.
 * Two further tests cover correct requests and an escaped slash in a path.
 */
#include "tests/tools/sandbox/SandboxClient.h"

#include <gtest/gtest.h>

namespace varnholm::sandbox::testing {
namespace {

// One request and the status it must earn; name labels the row when a check fails.
struct Breach {
    const char* name;
    const char* method;
    const char* path;
    httplib::Headers headers;
    const char* body;
    int status;
};

// Each request breaks one rule of the wire contract; the sandbox must refuse it and record it.
TEST(SandboxStrictness, RefusesAndRecordsEveryBreachOfTheContract) {
    Sandbox sandbox(TestOptions());
    SandboxClient client(sandbox);
    const std::string token = client.LogIn()["access_token"];
    const std::string device = SandboxClient::DeviceId();
    // A row should break one rule only, or its status could have two causes. The row without
    // Content-Type, for example, still sends Accept-Language, so its 415 can only come from the
    // missing header.
    const std::vector<Breach> breaches = {
        {"unknown path", "GET", "airports/qev/departures", SandboxClient::Standard(), "", 404},
        {"wrong method", "DELETE", "time/utc", SandboxClient::Standard(), "", 405},
        {"no Content-Type", "GET", "time/utc", {{"Accept-Language", "en"}}, "", 415},
        {"no Accept-Language", "GET", "securityQueues", {{"Content-Type", "application/json"}}, "", 400},
        {"unsupported language", "GET", "services", SandboxClient::Standard("sv"), "", 400},
        {"no Authorization", "GET", "myflights", SandboxClient::Standard(), "", 401},
        {"wrong scheme word",
         "GET",
         "order/GetOrders",
         {{"Content-Type", "application/json"}, {"Accept-Language", "en"}, {"Authorization", "Token " + token}},
         "",
         401},
        {"headers where none belong", "GET", "preorder", SandboxClient::Standard(), "", 400},
        {"token on a standard operation", "GET", "lounges", SandboxClient::Bearer(token), "", 400},
        {"malformed JSON", "POST", "account/Login", SandboxClient::Standard(), "{\"Email\": ", 400},
        {"missing member", "POST", "account/ForgotPassword", SandboxClient::Standard(), "{}", 400},
        {"member under the wrong case", "POST", "account/ForgotPassword", SandboxClient::Standard(),
         "{\"Username\": \"a@b.fi\"}", 400},
        {"number where text belongs", "POST", "myflights", SandboxClient::Bearer(token), "{\"flightTag\": 7}", 400},
        {"platform as its number", "POST", "push/register", SandboxClient::Standard(),
         "{\"PushToken\": \"t\", \"Platform\": 1, \"UserId\": \"u\"}", 400},
        {"body on a body-less operation", "POST", "account/GenerateOneTimePasswordToken", SandboxClient::Bearer(token),
         "{}", 400},
        {"device id without hyphens", "GET", "myflightsAnonymous/3f2504e04f8941d39a0c0305e82c3301",
         SandboxClient::Standard(), "", 400},
        {"unknown store", "GET", "lounges/no-such-lounge", SandboxClient::Standard(), "", 404},
        {"parking time with an offset", "GET", "parking/details?startTime=2026-06-15T12:00:00%2B03:00",
         SandboxClient::Standard(), "", 400},
    };
    for (const Breach& breach : breaches) {
        SCOPED_TRACE(breach.name);
        // Clears the recorded faults along with the requests. Otherwise the second row would
        // already find two faults where exactly one is expected.
        sandbox.ClearLog();
        const auto answer = client.Send(breach.method, breach.path, breach.headers, breach.body);
        EXPECT_EQ(answer.status, breach.status);
        ASSERT_EQ(sandbox.Faults().size(), 1u);
        // The log must hold the same status that the client received, so a test may rely on
        // either.
        EXPECT_EQ(sandbox.Requests().back().status, breach.status);
    }
}

TEST(SandboxStrictness, ARequestThatKeepsTheContractLeavesNoFault) {
    Sandbox sandbox(TestOptions());
    SandboxClient client(sandbox);
    // This operation takes no headers at all; the table above has it refused with 400 when the
    // standard ones are sent.
    EXPECT_EQ(client.Send("GET", "preorder", {}).status, 200);
    // The name is matched after decoding, with each %20 read as a blank.
    EXPECT_EQ(client.Get("securityForecasts/Security%20Point%202%20Down").status, 200);
    // The lower-case username is the accepted spelling; the table above sends Username and gets
    // 400.
    const auto forgot = client.Post("account/ForgotPassword", {{"username", "nobody@varnholm.example"}});
    EXPECT_EQ(forgot.status, 200);
    // A reset for an empty address is turned down as a backend would, not counted against the app.
    EXPECT_EQ(client.Post("account/ForgotPassword", {{"username", ""}}).status, 400);
    // Checked after all the calls, so it covers the 400 just above too: a refusal by itself is not
    // a fault.
    EXPECT_TRUE(sandbox.Faults().empty());
    EXPECT_EQ(sandbox.Count("GET", "preorder"), 1);
}

// A slash inside an id must stay inside its segment: escaped, it names no store; raw, no path.
TEST(SandboxStrictness, KeepsAnEscapedSlashInsideItsSegment) {
    Sandbox sandbox(TestOptions());
    SandboxClient client(sandbox);
    EXPECT_EQ(client.Get("lounges/lounge-varnholm%2Fproducts").status, 404);
    // The reason shows the order of work: the path is split first and its segments decoded
    // afterwards, so the id contains a slash. Decoding first would turn the request into the one
    // below, which answers 200 with the lounge's products.
    EXPECT_EQ(sandbox.Faults().back().reason, "no store has the id lounge-varnholm/products");
    EXPECT_EQ(client.Get("lounges/lounge-varnholm/products").status, 200);
}

}  // namespace
}  // namespace varnholm::sandbox::testing
