/*
 * Checks how the backend models read from and write to JSON, using literal texts and no network.
 * Most tests parse a short body with FromJson and compare members, while the writing tests compare
 * the whole output text, so key names, key order and nulls all count. The last test feeds damaged
 * bodies through TryFromJson, where surviving is the only demand. The tests share no state and can
 * run in any order.
 */
#include "platform/json/Json.h"
#include "services/backend/AccountModels.h"
#include "services/backend/AirportService.h"
#include "services/backend/ConfigurationModels.h"
#include "services/backend/MapEndpoints.h"
#include "services/backend/ParkingModels.h"
#include "services/backend/PaymentCardModels.h"
#include "services/backend/PushModels.h"
#include "services/backend/SecurityModels.h"

#include <gtest/gtest.h>

#include <QTimeZone>

namespace varnholm {
namespace {

// The first body has the keys of the wire, the second those of the C++ members. The second must
// leave the members unset, so a fallback to member names would show up here.
TEST(WireModelsTest, TokenReplyReadsItsSnakeCaseKeysOnly) {
    const auto reply = json::FromJson<LoginRefreshResponse>(
        R"({"access_token": "a", "refresh_token": "r", "token_type": "bearer", "expires_in": 3600})");
    EXPECT_EQ(reply.accessToken, "a");
    EXPECT_EQ(reply.refreshToken, "r");
    EXPECT_EQ(reply.tokenType, "bearer");
    EXPECT_EQ(reply.expiresIn, 3600);

    const auto byMemberNames = json::FromJson<LoginUserResponse>(
        R"({"accessToken": "a", "refreshToken": "r", "tokenType": "bearer", "expiresIn": 3600})");
    // isNull is stricter than isEmpty: it shows that the string was never assigned, not merely
    // that it was read as empty.
    EXPECT_TRUE(byMemberNames.accessToken.isNull());
    EXPECT_TRUE(byMemberNames.refreshToken.isNull());
    EXPECT_EQ(byMemberNames.expiresIn, 0);
}

TEST(WireModelsTest, TextEnumerationsReadTextNameAndNumber) {
    // The first three entries are quoted JSON strings and the last is a bare number, giving
    // {"attention_type": 1}. All four must lead to the same value.
    for (const char* value : {R"("crisis")", R"("CRISIS")", R"("Crisis")", "1"}) {
        const auto post = json::FromJson<NewsPost>(QByteArray(R"({"attention_type": )") + value + "}");
        EXPECT_EQ(post.AttentionType, CrisisNewsAttentionType::Crisis) << value;
    }
    // The second key holds text that is no date. The right result therefore also shows that the
    // member's own name is not read over the wire key.
    const auto post = json::FromJson<NewsPost>(R"({"start_date": "2026-06-15T08:00:00Z", "StartDate": "x"})");
    EXPECT_EQ(post.StartDate, QDateTime(QDate(2026, 6, 15), QTime(8, 0), QTimeZone::utc()));

    LocalizedStringData strings;
    strings.LanguageCode = SupportedAppLanguage::Finnish;
    // The enumeration is written as its text and the unset string as null; neither key is left
    // out.
    EXPECT_EQ(json::ToJson(strings), R"({"LanguageCode":"fi","Version":0,"Data":null})");
}

// The expected text is compared character by character, so adding or reordering a member of the
// request breaks it. Unset strings must appear as null, and the identifier is written without the
// braces it was parsed with.
TEST(WireModelsTest, LoginRequestWritesThePlatformAsTextAndTheDeviceAsAGuid) {
    LoginUserRequest request;
    request.Email = QStringLiteral("a@b.fi");
    request.MobileDevice.UniqueDeviceToken =
        QUuid::fromString(QStringLiteral("{0f8fad5b-d9cb-469f-a165-70867728950e}"));
    request.MobileDevice.DevicePlatform = PushNotificationPlatform::Android;
    EXPECT_EQ(json::ToJson(request),
              R"({"Email":"a@b.fi","Password":null,"ClientId":null,"AppVersion":null,"MobileDevice":{"Username":null,)"
              R"("UniqueDeviceToken":"0f8fad5b-d9cb-469f-a165-70867728950e","DevicePushToken":null,)"
              R"("DevicePlatform":"android"}})");
    EXPECT_EQ(json::ToJson(ForgotPasswordRequest{QStringLiteral("u")}), R"({"username":"u"})");
}

TEST(WireModelsTest, LanguageCodesAndPlatforms) {
    using namespace SupportedAppLanguageExtensions;
    // Blanks around the code and its case are ignored. A language outside the supported ones, such
    // as "sv", gives Unknown and no error.
    EXPECT_EQ(ToSupportedAppLanguage(QStringLiteral(" FI ")), SupportedAppLanguage::Finnish);
    EXPECT_EQ(ToSupportedAppLanguage(QStringLiteral("en")), SupportedAppLanguage::English);
    EXPECT_EQ(ToSupportedAppLanguage(QStringLiteral("sv")), SupportedAppLanguage::Unknown);
    EXPECT_EQ(ToSupportedAppLanguage(QString()), SupportedAppLanguage::Unknown);
    EXPECT_EQ(To2LetterCode(SupportedAppLanguage::Finnish), QStringLiteral("fi"));
    // Unknown has no code, so the result is an empty optional that callers must check before use.
    EXPECT_FALSE(To2LetterCode(SupportedAppLanguage::Unknown).has_value());

    using namespace PushNotificationPlatformMethods;
    EXPECT_EQ(AsPushNotificationPlatform(QString::fromLatin1(kRunningPlatform)), PushNotificationPlatform::Android);
    EXPECT_EQ(AsPushNotificationPlatform(QStringLiteral("IPhonePlayer")), PushNotificationPlatform::iOS);
    // Unlike an unknown language, an unknown platform throws.
    EXPECT_THROW(AsPushNotificationPlatform(QStringLiteral("WebGL")), std::invalid_argument);
}

TEST(WireModelsTest, ServiceSearchTermsAreTheNameWordsThenTheKeywords) {
    auto service = json::FromJson<AirportService>(
        R"({"Name": "Nordic Coffee House", "Keywords": ["espresso"], "Floor": 2, "OpenNow": null})");
    EXPECT_EQ(service.GetSearchTerms(), (QStringList{"Nordic", "Coffee", "House", "espresso"}));
    EXPECT_EQ(service.Floor, 2);
    EXPECT_FALSE(service.OpenNow.has_value());
    // The name is split at each single blank, so two blanks in a row leave an empty word between
    // them. With the keywords reset, only the words of the name remain.
    service.Name = QStringLiteral("Two  blanks");
    service.Keywords.reset();
    EXPECT_EQ(service.GetSearchTerms(), (QStringList{"Two", "", "blanks"}));
    // No name and no keywords give an empty list, not a list holding one empty word.
    EXPECT_TRUE(AirportService{}.GetSearchTerms().isEmpty());
}

TEST(WireModelsTest, ParkingRepliesReadWashTypesAndPricesInCents) {
    const auto halls = json::FromJson<ParkingHalls>(
        R"({"Halls": [{"Name": "P1", "CarWash": {"Interior": {"Price": 2500, "VatAmount": 484},
                                               "Combined": {"Price": 4500}}}, null]})");
    // The body lists one hall and one null; the null is dropped, so 2 entries read as 1.
    ASSERT_EQ(halls.Halls.size(), 1u);
    const auto& wash = halls.Halls[0]->CarWash;
    // Wash types are the keys of the JSON object and become enumeration keys of the map. Amounts
    // are whole cents, so 2500 is 25.00.
    ASSERT_EQ(wash.size(), 2u);
    EXPECT_EQ(wash.at(CarWashType::Interior).VatAmount, 484);
    EXPECT_EQ(wash.at(CarWashType::Combined).Price, 4500);

    const auto prices = json::FromJson<std::vector<std::shared_ptr<ParkingPrice>>>(
        R"([{"ParkingHall": "P1", "Duration": 3, "Availability": "Limited", "Price": 3600, "PricingLabel": {"fi": "Tarjous"},
             "Campaign": {"Id": 4, "Title": {"en": "Spring"}}}])");
    EXPECT_EQ(prices[0]->Availability, Availability::Limited);
    EXPECT_EQ(prices[0]->PricingLabel.at("fi"), "Tarjous");
    EXPECT_EQ(prices[0]->Campaign->Id, 4);

    // This reply uses keys that begin in lower case, unlike the parking replies above.
    const auto lane =
        json::FromJson<PremiumLanePriceResponse>(R"({"price": 1500, "vatPercentage": 24, "totalVat": 290})");
    EXPECT_EQ(lane.Price, 1500);
    EXPECT_EQ(lane.TotalVat, 290);
    // The limit is read as seconds: 7200 / 3600 = 2 hours.
    EXPECT_EQ(json::FromJson<ParkingConfig>(R"({"PreBookingTimeLimit": 7200})").LimitAsTimespan(),
              std::chrono::hours(2));
}

// Replies may be null, hold nulls or lack anything: each either reads or fails with an error, never crashes.
TEST(WireModelsTest, DamagedRepliesReadOrFailCleanly) {
    // Covers null, empty containers, wrong kinds of value, nulls inside lists and a body cut
    // short. Each body is read as each type, so a list also meets a model that expects an object,
    // and the other way round.
    const std::vector<const char*> bodies = {"null",
                                             "{}",
                                             "[]",
                                             "[null]",
                                             "7",
                                             R"("text")",
                                             R"({"Halls": 5})",
                                             R"([{"Name": null, "Categories": [null, 1]}])",
                                             "{",
                                             "[{}]"};
    // The results are ignored on purpose. An exception that leaves TryFromJson fails the test by
    // itself.
    for (const char* body : bodies) {
        json::TryFromJson<std::vector<std::shared_ptr<AirportService>>>(body);
        json::TryFromJson<std::shared_ptr<ParkingHalls>>(body);
        json::TryFromJson<std::vector<std::shared_ptr<PaymentCard>>>(body);
        json::TryFromJson<std::shared_ptr<MapEndpoints>>(body);
        json::TryFromJson<std::vector<std::shared_ptr<SecurityForecast>>>(body);
        json::TryFromJson<std::shared_ptr<UserAccount>>(body);
    }
    // Only null entries are dropped; an empty object stays as an entry with default members.
    const auto services = json::FromJson<std::vector<std::shared_ptr<AirportService>>>("[null, {}]");
    EXPECT_EQ(services.size(), 1u);
    EXPECT_TRUE(services[0]->Categories.empty());
    EXPECT_FALSE(json::FromJson<MapEndpoints>(R"({"spriteSheets": null})").spriteSheets.has_value());
}

}  // namespace
}  // namespace varnholm
