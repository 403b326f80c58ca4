#include "tests/tools/sandbox/SandboxClient.h"

#include <gtest/gtest.h>

#include <QString>

#include <set>

namespace varnholm::sandbox::testing {
namespace {

/// The members of the catalogue's replies that a traveller reads.
const std::set<std::string> kReadKeys = {
    "Name",         "name",      "Description",       "description",      "details", "Ingress",
    "Location",     "TypeName",  "NearTheGate",       "MainCategoryName", "title",   "notificationTitle",
    "OpeningHours", "storeName", "MobileDescription", "notificationText"};

/// Names that the airport's places carry in both languages.
const std::set<std::string> kSameInBoth = {"Kahvila Kuura",     "Varnholm Lounge", "Skyline Bar", "Sushi Tori",
                                           "Varnholm Tax Free", "Lounge",          "Sauna"};

bool HasLetters(const std::string& text) {
    const QString unicode = QString::fromStdString(text);
    return std::any_of(unicode.begin(), unicode.end(), [](QChar c) { return c.isLetter(); });
}

/// Walks the English and the Finnish form of one reply side by side and lists the read texts
/// that stayed English.
void FindEnglish(const nlohmann::json& english, const nlohmann::json& finnish, const std::string& path,
                 std::vector<std::string>& found) {
    if (english.is_object() && finnish.is_object()) {
        for (const auto& [key, value] : english.items()) {
            const auto other = finnish.find(key);
            if (other == finnish.end()) {
                continue;
            }
            if (value.is_string() && kReadKeys.count(key) && *other == value && HasLetters(value) &&
                !kSameInBoth.count(value.get<std::string>())) {
                found.push_back(path + "/" + key + ": " + value.get<std::string>());
            }
            FindEnglish(value, *other, path + "/" + key, found);
        }
    } else if (english.is_array() && finnish.is_array() && english.size() == finnish.size()) {
        for (std::size_t i = 0; i < english.size(); ++i) {
            FindEnglish(english[i], finnish[i], path + "/" + std::to_string(i), found);
        }
    }
}

httplib::Headers Headers(const std::string& language, const std::string& token = {}) {
    httplib::Headers headers = SandboxClient::Standard(language);
    if (!token.empty()) {
        headers.emplace("Authorization", "bearer " + token);
    }
    return headers;
}

// Whatever the catalogue names, and the demo traveller's own orders too, reads in Finnish when the
// app asks in Finnish: a store, product or service that stays English shows up by its path.
TEST(SandboxLanguage, EveryCatalogueTextATravellerReadsHasItsFinnishForm) {
    Sandbox sandbox(TestOptions());
    SandboxClient client(sandbox);
    const std::string token = client.LogIn()["access_token"];
    std::vector<std::string> paths = {"services", "services/categories", "offers/offer-morning-coffee",
                                      "order/GetOrders"};
    for (const char* kind : {"preorder", "clickandcollect", "lounges"}) {
        // The pre-order list goes out with no language at all; the app names those stores by their services.
        const bool plain = std::string(kind) == "preorder";
        if (!plain) {
            paths.push_back(kind);
        }
        for (const nlohmann::json& store : client.Get(kind, plain ? httplib::Headers{} : Headers("en")).Json()) {
            paths.push_back(std::string(kind) + "/" + store["StoreId"].get<std::string>() + "/products");
        }
    }
    ASSERT_GT(paths.size(), 10u);

    std::vector<std::string> english;
    for (const std::string& path : paths) {
        // Only the traveller's own orders take the login.
        const std::string login = path.rfind("order/", 0) == 0 ? token : std::string();
        const auto inEnglish = client.Get(path, Headers("en", login));
        const auto inFinnish = client.Get(path, Headers("fi", login));
        ASSERT_EQ(inEnglish.status, 200) << path;
        ASSERT_EQ(inFinnish.status, 200) << path;
        FindEnglish(inEnglish.Json(), inFinnish.Json(), path, english);
    }
    EXPECT_TRUE(english.empty()) << ::testing::PrintToString(english);
    EXPECT_TRUE(sandbox.Faults().empty());
}

// An order keeps its product ids; it is read back in the language of the call, while its own
// amounts stay as they were paid.
TEST(SandboxLanguage, AnOrderIsReadBackInTheLanguageOfTheCall) {
    Sandbox sandbox(TestOptions());
    SandboxClient client(sandbox);
    const std::string token = client.LogIn()["access_token"];
    const nlohmann::json coffee = client.Get("preorder/togo-kahvila-kuura/products").Json()[0];
    const nlohmann::json request = {
        {"PaymentTokenId", 4101},
        {"TotalPrice", coffee["price"]},
        {"TotalVat", coffee["vatAmount"]},
        {"PreOrder",
         {{"status", 0}, {"orderedProducts", {{{"quantity", 1}, {"product", coffee}}}}, {"activationDuration", 180}}}};
    const auto created = client.Post("order/CreateOrder", request, Headers("en", token));
    ASSERT_EQ(created.status, 200);
    const std::string path = "order/GetOrder/" + std::to_string(created.Json()["OrderId"].get<int>());

    const nlohmann::json finnish = client.Get(path, Headers("fi", token)).Json();
    const nlohmann::json& product = finnish["PreOrder"]["orderedProducts"][0]["product"];
    EXPECT_EQ(product["name"], "Suodatinkahvi");
    EXPECT_EQ(product["price"], coffee["price"]);
    EXPECT_EQ(finnish["TotalPrice"], coffee["price"]);
    EXPECT_EQ(client.Get(path, Headers("en", token)).Json()["PreOrder"]["orderedProducts"][0]["product"]["name"],
              "Filter coffee");
    EXPECT_TRUE(sandbox.Faults().empty());
}

}  // namespace
}  // namespace varnholm::sandbox::testing
