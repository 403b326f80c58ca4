/*
 * Drives the sandbox's account, promo code and card paths over real HTTP requests and checks the
 * replies. Each test starts its own sandbox, so nothing carries over between tests, but within one
 * the steps build on each other and cannot be reordered. Faults() is a second check beside the
 * status codes: an ordinary refusal, such as a wrong password or a used code, leaves it empty,
 * while a request that breaks the contract adds an entry.
 */
#include "tests/tools/sandbox/SandboxClient.h"

#include <gtest/gtest.h>

namespace varnholm::sandbox::testing {
namespace {

// The password is a JSON value and not a string so that an update can send null.
nlohmann::json Account(const std::string& email, const nlohmann::json& password) {
    return {{"UserId", 0},
            {"FirstNames", "Eero"},
            {"LastName", "Mäkinen"},
            {"Email", email},
            {"PhoneNumber", "+358 40 555 0199"},
            {"VehicleLicensePlateNumber", nullptr},
            {"Password", password}};
}

TEST(SandboxAccount, SignsUpUpdatesAndChangesThePassword) {
    Sandbox sandbox(TestOptions());
    SandboxClient client(sandbox);
    nlohmann::json signUp = Account("eero@varnholm.example", "Lentokone!");
    signUp["ClientId"] = SandboxClient::DeviceId();
    const auto created = client.Post("account/Register", signUp);
    ASSERT_EQ(created.status, 200);
    const auto bearer = SandboxClient::Bearer(created.Json()["access_token"]);
    EXPECT_EQ(client.Post("account/Register", signUp).status, 409);
    // The address changes too, so that the 400 comes from the short password and not from an
    // address already taken.
    signUp["Email"] = "second@varnholm.example";
    signUp["Password"] = "short";
    EXPECT_EQ(client.Post("account/Register", signUp).status, 400);

    // The token from the sign-up keeps naming the account although this update changes its email
    // address.
    nlohmann::json update = Account("eero.makinen@varnholm.example", nullptr);
    update["VehicleLicensePlateNumber"] = "ABC-123";
    EXPECT_EQ(client.Send("PUT", "account/Put", bearer, update.dump()).status, 200);
    const nlohmann::json profile = client.Get("account/Get", bearer).Json();
    EXPECT_EQ(profile["Email"], "eero.makinen@varnholm.example");
    EXPECT_EQ(profile["VehicleLicensePlateNumber"], "ABC-123");

    const auto change = [&](const char* old, const char* next) {
        return client.Post("account/ChangePassword", {{"OldPassword", old}, {"NewPassword", next}}, bearer).status;
    };
    // The wrong attempt goes first: the next one succeeds with the sign-up password, which shows
    // that neither this failure nor the update with a null password changed it.
    EXPECT_EQ(change("wrong", "Uusi-salasana-1"), 400);
    EXPECT_EQ(change("Lentokone!", "Uusi-salasana-1"), 200);
    EXPECT_TRUE(sandbox.Faults().empty());
}

TEST(SandboxAccount, APromoCodeGivesOneVoucherThatIsConfirmedOnce) {
    Sandbox sandbox(TestOptions());
    SandboxClient client(sandbox);
    const auto bearer = SandboxClient::Bearer(client.LogIn()["access_token"]);
    EXPECT_EQ(client.Post("promocode", {{"Promocode", "NOSUCHCODE"}}, bearer).status, 404);
    const auto granted = client.Post("promocode", {{"Promocode", "fastlane"}}, bearer);
    ASSERT_EQ(granted.status, 200);
    // The same code in capitals gives 409 and not 404, so case does not matter and the first use
    // counts.
    EXPECT_EQ(client.Post("promocode", {{"Promocode", "FASTLANE"}}, bearer).status, 409);

    nlohmann::json order = granted.Json();
    EXPECT_EQ(order["OrderStatus"], 14);
    const std::string confirm = "promocode/CompleteOrder/" + std::to_string(order["OrderId"].get<int>());
    EXPECT_EQ(client.Post(confirm, order, bearer).status, 400);  // still status 14: the client's mistake
    // Exactly one, so the unknown code and the repeated one above were not counted as faults.
    EXPECT_EQ(sandbox.Faults().size(), 1u);
    order["OrderStatus"] = 15;
    const auto confirmed = client.Post(confirm, order, bearer);
    ASSERT_EQ(confirmed.status, 200);
    EXPECT_EQ(confirmed.Json()["OrderStatus"], 15);
    // The same body gave 200 a moment ago; confirming has used the order up.
    EXPECT_EQ(client.Post(confirm, order, bearer).status, 404);
}

TEST(SandboxAccount, TheHostedCardFormAddsACardThatTheCardPathsManage) {
    Sandbox sandbox(TestOptions());
    SandboxClient client(sandbox);
    const auto bearer = SandboxClient::Bearer(client.LogIn()["access_token"]);
    const auto added = client.Send("POST", "payment/AddCard", bearer);
    ASSERT_EQ(added.status, 303);
    const QUrl form(QString::fromStdString(added.headers.find("Location")->second));
    ASSERT_EQ(form.port(), sandbox.WebUrl().port());
    // Drops the leading slash, which Plain puts back.
    const std::string path = form.path().mid(1).toStdString() + "?" + form.query().toStdString();
    EXPECT_EQ(client.Plain("GET", path).status, 200);

    // The last digit breaks the card check sum: 4242 4242 4242 4242 adds up to 80, a multiple of
    // ten, but this number to 79. In the form encoding, "12%2F30" stands for 12/30.
    const auto refused = client.Plain("POST", path, "number=4242+4242+4242+4241&expiry=12%2F30&action=add");
    EXPECT_NE(refused.body.find("Check the card number."), std::string::npos);
    const auto done = client.Plain("POST", path, "number=5555+5555+5555+4444&expiry=12%2F30&name=Holiday&action=add");
    EXPECT_NE(done.body.find("varnholm://addcardresponse?status=success"), std::string::npos);

    nlohmann::json cards = client.Get("payment/GetCardDetails", bearer).Json();
    // The demo account starts with three cards, so the new one is at index 3.
    ASSERT_EQ(cards.size(), 4u);
    const int holiday = cards[3]["TokenId"];
    EXPECT_EQ(cards[3]["CardName"], "Holiday");
    EXPECT_EQ(cards[3]["Type"], "MasterCard");
    // Made the default first, so that deleting it also tests how the default moves to another
    // card.
    EXPECT_EQ(client.Post("payment/SetDefaultCard", {{"TokenId", holiday}}, bearer).status, 200);
    EXPECT_EQ(client.Send("DELETE", "payment/DeleteCard/" + std::to_string(holiday), bearer).status, 200);
    cards = client.Get("payment/GetCardDetails", bearer).Json();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0]["IsDefault"], true);  // the default passes on when its card goes
    EXPECT_EQ(client.Send("DELETE", "payment/DeleteCard/" + std::to_string(holiday), bearer).status, 404);
    EXPECT_TRUE(sandbox.Faults().empty());
}

}  // namespace
}  // namespace varnholm::sandbox::testing
