/*
 * Checks what reaches the analytics library when the app reports something. Calls go to an
 * AnalyticsManager, which passes them on to a DesktopAnalytics that records events and screens for
 * comparison. Searches are held back by a timer, which the tests drive by hand through a
 * ManualClock. The library reports its state through the Qt event queue, so the queue is processed
 * before the first report is made.
 */
#include "services/analytics/AnalyticsManager.h"

#include "platform/device/desktop/DesktopAnalytics.h"
#include "services/analytics/AnalyticsSdkService.h"
#include "shell/util/Debug.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <chrono>

namespace varnholm {
namespace {

using namespace std::chrono_literals;
using Event = device::AnalyticsRecord;
using Parameters = std::vector<device::AnalyticsParameter>;

class AnalyticsManagerTest : public testing::Test {
protected:
    // Clock and library are declared ahead of the manager, because members are built in order of
    // declaration and the manager is constructed from both.
    ManualClock clock;
    device::DesktopAnalytics sdk;
    AnalyticsManager analytics{clock, sdk};

    void SetUp() override { QCoreApplication::processEvents(); }  // the library reports itself ready
    // Names alone, in order of arrival, for tests that look at the sequence rather than the
    // parameters.
    std::vector<QString> Names() const {
        std::vector<QString> names;
        for (const auto& e : sdk.Events()) {
            names.push_back(e.name);
        }
        return names;
    }
};

TEST_F(AnalyticsManagerTest, EventsReachTheSdkUnderTheirSanitisedNames) {
    analytics.PushNotificationClicked();
    analytics.AddArrivalFlight();
    analytics.AddProductToShoppingCart("Water", "Kiosk", 12, 250, 1);
    analytics.ClearShoppingCartProducts(3, 1500);
    analytics.ArrivalsDownloaded(1234ms);
    analytics.CarWashOrderFailed(900, "declined");
    analytics.ScreenView("Sign Up Onboarding");

    // A name is made of category, action and label, joined by underscores. The first two lose
    // their spaces, while the label is taken as it stands, so "Kiosk / Water" keeps its blanks and
    // slash. The parameters carry the full texts, and an event without a label or value has no
    // such parameter. Further arguments passed above, such as 250, 1500 and "declined", do not
    // appear.
    const std::vector<Event> expected{
        {"PushNotification_click", {{"category", QString("Push Notification")}, {"action", QString("click")}}},
        {"MyFlights_add_arrival",
         {{"category", QString("My Flights")}, {"action", QString("add")}, {"label", QString("arrival")}}},
        {"ShoppingCart_addproduct_Kiosk / Water",
         {{"category", QString("Shopping Cart")},
          {"action", QString("add product")},
          {"label", QString("Kiosk / Water")},
          {"value", std::int64_t(12)}}},
        {"ShoppingCart_clear",
         {{"category", QString("Shopping Cart")}, {"action", QString("clear")}, {"value", std::int64_t(3)}}},
        // The whole duration, not only its millisecond part.
        {"Arrivals_download_time",
         {{"category", QString("Arrivals")},
          {"action", QString("download")},
          {"label", QString("time")},
          {"value", std::int64_t(1234)}}},
        {"CarWash_payment_failed",
         {{"category", QString("Car Wash")},
          {"action", QString("payment")},
          {"label", QString("failed")},
          {"value", std::int64_t(900)}}},
    };
    EXPECT_EQ(sdk.Events(), expected);
    // Screen views go to a list of their own, not among the events, and their names keep their
    // spaces.
    EXPECT_EQ(sdk.Screens(),
              (std::vector<device::DesktopAnalytics::ScreenRecord>{{"Sign Up Onboarding", "Sign Up Onboarding"}}));
}

TEST_F(AnalyticsManagerTest, ASearchBurstIsReportedOnce3sAfterItsLastCall) {
    // Each call starts the wait of 3 s anew. The calls fall at 0, 1, 2, 3 and 4 s and the loop
    // ends at 5 s. The report is due at 7 s, so 1999 ms stop just short of it and one more
    // millisecond sets it off, with the last search only.
    for (int i = 1; i <= 5; ++i) {
        analytics.FlightSearch(QStringLiteral("AY%1").arg(i), i, 0);
        clock.Advance(1s);
    }
    EXPECT_TRUE(sdk.Events().empty());
    clock.Advance(1999ms);
    EXPECT_TRUE(sdk.Events().empty());
    clock.Advance(1ms);
    ASSERT_EQ(sdk.Events().size(), 1u);
    EXPECT_EQ(sdk.Events()[0].name, "Flights_search_AY5");
    EXPECT_EQ(sdk.Events()[0].parameters.back(), (device::AnalyticsParameter{"value", std::int64_t(5)}));

    analytics.MapSearch("gate", 2);  // its own timer: a flight search does not cancel it
    analytics.FlightSearch("x", 0, 0);
    clock.Advance(3s);
    // Both searches fall due at the same moment, and the one made first is reported first.
    EXPECT_EQ(Names(), (std::vector<QString>{"Flights_search_AY5", "Map_search_gate", "Flights_search_x"}));
}

TEST_F(AnalyticsManagerTest, TransactionsSendTheirItemsFirst) {
    const AnalyticsTransactionEvent order{"T-1", "Lounge visit", 4500, 900, "EUR"};
    const std::vector<AnalyticsTransactionItem> items{{"T-1", "Adult", 3000, 1, "L1", "EUR"},
                                                      {"T-1", "Child", 1500, 1, "L2", "EUR"}};
    analytics.LoungeOrderSuccesful(order, &items);
    analytics.CarWashOrderSuccessful(order, nullptr);
    // Items come ahead of their transaction, and a null list means the transaction alone. The
    // event names lose the space in "Lounge visit".
    EXPECT_EQ(Names(), (std::vector<QString>{"TransactionItem_Adult", "TransactionItem_Child",
                                             "Transaction_Loungevisit", "Transaction_Loungevisit"}));
    // Index 2 is the first transaction, behind its two items. Its affiliation parameter keeps the
    // space that the name has lost.
    EXPECT_EQ(sdk.Events()[2].parameters, (Parameters{{"transactionId", QString("T-1")},
                                                      {"affiliation", QString("Lounge visit")},
                                                      {"price", std::int64_t(4500)},
                                                      {"tax", std::int64_t(900)},
                                                      {"currency", QString("EUR")}}));
}

TEST(AnalyticsSdkServiceTest, AnUnavailableSdkGetsNothingAndSaysWhy) {
    std::vector<QString> errors;
    // Installed before the manager is made, so that messages from its start are caught too.
    Debug::SetErrorSink([&](const QString& line) { errors.push_back(line); });
    ManualClock clock;
    device::DesktopAnalytics sdk;
    // Set before the manager is made, so that it does not meet a library that is available at
    // first.
    sdk.SetDependencyStatus(device::AnalyticsDependencyStatus::UnavailableMissing);
    AnalyticsManager analytics(clock, sdk);
    QCoreApplication::processEvents();
    analytics.LogIn();
    analytics.ScreenView("Parking1");
    // The sink refers to the local list, so it has to be taken out before that list goes out of
    // scope.
    Debug::SetErrorSink({});

    EXPECT_TRUE(sdk.Events().empty());
    EXPECT_TRUE(sdk.Screens().empty());
    // Two reports were dropped but there is a single message: the reason is not repeated for each
    // call.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].contains("UnavailableMissing"));
}

TEST(AnalyticsSdkServiceTest, SanitizeKeepsOnlyLettersDigitsHyphensAndUnderscores) {
    // Characters are dropped, not replaced, so different texts can end up the same: "Car Wash" and
    // "CarWash" both give "CarWash". Only ASCII letters count, which is why each ä is gone.
    const std::vector<std::pair<QString, QString>> cases{
        {"  Car Wash_payment  ", "CarWash_payment"},
        {"Premium lane add-on", "Premiumlaneadd-on"},
        {"Käyttäjä/ostos!", "Kyttjostos"},
        {"", ""},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(AnalyticsSdkService::SanitizeString(input), expected) << input.toStdString();
    }
}

}  // namespace
}  // namespace varnholm
