// The parking reservation as a traveller meets it: the default period and the prices asked for
// it, the hall tiles, the login prompt, maintenance, and the add-on sheet with its two pages.
#include "account/cart/ShoppingCart.h"
#include "tests/journeys/support/AccountSteps.h"
#include "tests/journeys/support/ParkingSteps.h"
#include "tests/support/AppDriver.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <QTimeZone>

#include <algorithm>

namespace varnholm {
namespace {

using namespace std::chrono_literals;
using testing::AppDriver;
using testing::WholeApp;

// Joins the visible texts with " | " for failure messages, so a failed check prints what the
// screen held at that moment.
std::string Shown(const AppDriver& app) {
    return app.VisibleTexts().join(QStringLiteral(" | ")).toStdString();
}

// Succeeds when one visible text contains the part, so a name is found inside a longer caption. A
// part that is split over two texts is not found.
bool ShowsPart(const AppDriver& app, const QString& part) {
    const QStringList shown = app.VisibleTexts();
    return std::any_of(shown.begin(), shown.end(), [&part](const QString& text) { return text.contains(part); });
}

/// The default arrival: the clock cut to the minute, on to the next quarter hour (a whole
/// quarter moves a full 15 minutes on), one day later.
QDateTime DefaultArrival(const QDateTime& now) {
    // The result stays in UTC, which is what allows the first test to print it with a literal Z.
    QDateTime start = now.toUTC();
    // Rebuilding the time from hour and minute drops seconds and milliseconds, which the additions
    // below would otherwise carry into the result.
    start.setTime(QTime(start.time().hour(), start.time().minute()));
    // The step is between 1 and 15 minutes: 10:07 adds 8 and gives 10:15, 10:15 adds 15 and gives
    // 10:30. addSecs carries over the hour and midnight, so 23:50 becomes 00:00 of the following
    // day before the extra day is added.
    start = start.addSecs(60 * (15 - start.time().minute() % 15));
    return start.addDays(1);
}

/// Every hall's week, all of them full.
std::string AllHallsFull() {
    // Builds one row for each of four halls and each length of 1 to 14 days, 56 in all, so a
    // default week and its neighbours find the same answer. The result is the JSON text that an
    // injected reply takes as its body.
    nlohmann::json prices = nlohmann::json::array();
    for (const char* hall : {"P1", "P2", "P3", "P4"}) {
        for (int days = 1; days <= 14; ++days) {
            // For P2 and 7 days this gives the product "P2-7d" at a price of 7000. The nullptr
            // values become JSON nulls, so the label and campaign keys are present but empty.
            prices.push_back({{"ParkingHall", hall},
                              {"Product", std::string(hall) + "-" + std::to_string(days) + "d"},
                              {"Duration", days},
                              {"Availability", "Full"},
                              {"Price", 1000 * days},
                              {"VatAmount", 193 * days},
                              {"DefaultPrice", 1000 * days},
                              {"PricingLabel", nullptr},
                              {"Campaign", nullptr}});
        }
    }
    return prices.dump();
}

// Works out the expected arrival independently of the app, then compares it with the request sent
// and with the times on screen.
TEST(ParkingAcceptanceJourney, TheDefaultWeekStartsTomorrowAtTheNextQuarterAndItsPricesAreAskedForIt) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    // Taken from the app's own clock and not the computer's, before the reservation opens, so the
    // expectation rests on the same time as the page.
    const QDateTime arrival = DefaultArrival(app.Clock().UtcNow());
    testing::OpenParkingReservation(app);
    const auto details = testing::RequestsTo(app, "GET", "parking/details");
    // With an empty list the loop below would check nothing and the test would pass.
    ASSERT_FALSE(details.empty());
    // The quoted 'Z' is printed as it stands and converts nothing, so the arrival has to be in UTC
    // already.
    const std::string expected =
        "parking/details?startTime=" + arrival.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss'Z'")).toStdString();
    // All recorded requests are compared, so an extra one for another start time fails the test
    // too.
    for (const auto& request : details) {
        // A recorded target may begin with a slash. It is cut off here, so both spellings compare
        // equal to the expected text.
        EXPECT_EQ(request.target.substr(request.target.front() == '/' ? 1 : 0), expected);
    }
    // Both fields show their time in airport time.
    const QString localTime = arrival.toTimeZone(QTimeZone("Europe/Helsinki")).toString(QStringLiteral("HH:mm"));
    // The count is two because the departure falls at the same time of day as the arrival. A June
    // arrival at 10:15 UTC shows as 13:15 in both fields.
    EXPECT_EQ(app.VisibleTexts().count(localTime), 2) << localTime.toStdString() << ": " << Shown(app);
    for (const char* text : {"Arrival date", "Arrival time", "Departure date", "Departure time",
                             "Choose a parking hall"}) {
        EXPECT_TRUE(app.Shows(text)) << text;
    }
    // GoogleTest evaluates the streamed message only when the check fails, so front() is reached
    // only when there is a fault to read.
    EXPECT_TRUE(app.Backend().Faults().empty()) << app.Backend().Faults().front().reason;
}

TEST(ParkingAcceptanceJourney, EachHallTileShowsItsWeeksPriceAvailabilityAndWalks) {
    // The sandbox prices a week from Tuesday 16 June: P1 is almost full, P2 free, P3 has a campaign.
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    testing::OpenParkingReservation(app);
    // The prices and the date range below belong to this arrival date. Should the app's clock
    // start on another day, the test stops here instead of failing on each price.
    ASSERT_EQ(DefaultArrival(app.Clock().UtcNow()).date(), QDate(2026, 6, 16));
    // P3's campaign price, 72.80, in whole euros beside its regular price.
    for (const char* text : {"173 €", "159 €", "54 €", "73 €", "91 €", "Almost full", "Available", "Online price",
                             "walk to T1", "2 min", "16.06.2026 - 23.06.2026"}) {
        EXPECT_TRUE(app.Shows(text)) << text << ": " << Shown(app);
    }
    // P1's "Almost full" is on screen and must not count as a match.
    EXPECT_FALSE(app.Shows("Full"));

    // The walks take turns every 5 s: terminal 2's, then terminal 1's again.
    const auto stepUntil = [&app](const char* text) {
        // Looks before it advances, so a text that is already visible gives 0. Otherwise the
        // result is the simulated time passed in milliseconds. Seventy steps of 100 ms cover 7 s,
        // more than one 5 s turn.
        for (int step = 0; step < 70; ++step) {
            if (app.Shows(text)) {
                return step * 100;
            }
            app.Advance(100ms);
        }
        // The value -1 lies below the lower bound of both callers, so a text that does not turn up
        // fails their checks.
        return -1;
    };
    ASSERT_GE(stepUntil("walk to T2"), 0) << Shown(app);
    EXPECT_TRUE(app.Shows("6 min")) << "P1's walk to terminal 2: " << Shown(app);
    // If terminal 1's text were still visible, the next search would end at 0, so it starts half a
    // second later.
    app.Advance(500ms);
    const int back = stepUntil("walk to T1");
    // The 500 ms advanced above are not in this figure: 4100 to 5000 measured here means 4600 to
    // 5500 ms since terminal 2's walk was first seen.
    EXPECT_GE(back, 4100) << "terminal 2's walk stays about 5 s";
    EXPECT_LE(back, 5000);
    // The first hall that is not full is chosen, and its price stands beside Next.
    EXPECT_EQ(app.VisibleTexts().count(QStringLiteral("173 €")), 2) << Shown(app);
    ASSERT_TRUE(app.TapText("P2"));
    app.Settle();
    // P2's price now stands on its tile and beside Next, while P1's is back to its tile alone.
    EXPECT_EQ(app.VisibleTexts().count(QStringLiteral("159 €")), 2) << Shown(app);
    EXPECT_EQ(app.VisibleTexts().count(QStringLiteral("173 €")), 1);
}

TEST(ParkingAcceptanceJourney, WithEveryHallFullTheDisabledNextSaysSo) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    // The reply has to be in place before the reservation opens, because opening it is what loads
    // the halls.
    app.Backend().Inject({.method = "GET", .path = "parking/details", .status = 200, .body = AllHallsFull()});
    testing::OpenParkingReservation(app);
    EXPECT_TRUE(app.Shows("Full")) << Shown(app);
    EXPECT_FALSE(app.Shows("Available"));
    // The disabled Next answers a tap on the area that stands over it.
    ASSERT_TRUE(app.TapNamed("DisabledClickArea"));
    app.Settle();
    EXPECT_TRUE(app.Shows("Every parking hall is full for these dates. Please try other dates.")) << Shown(app);
    // The licence plate field belongs to the next page, so its absence shows that the tap did not
    // move the reservation on.
    EXPECT_FALSE(app.Shows("Licence plate"));
    ASSERT_TRUE(app.TapText("OK"));
    app.Settle();
    EXPECT_FALSE(app.Shows("Every parking hall is full for these dates. Please try other dates."));
}

TEST(ParkingAcceptanceJourney, HallsThatCannotBeLoadedOfferTryAgainWhichLoadsThem) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    // The failed load brings no prices, so the wait below is for the retry button.
    app.Backend().Inject({.method = "GET", .path = "parking/details", .status = 503});
    ParkingFeature::OpenReservation(app.GetApp());
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Try again"); })) << Shown(app);
    EXPECT_FALSE(app.Shows("159 €"));
    // The injected 503 has to go before the tap, or the retry would meet it again.
    app.Backend().ClearInjections();
    // Counted before the tap, so that a higher count afterwards shows the prices came from a new
    // request and not from something kept.
    const int before = testing::CountRequests(app, "GET", "parking/details");
    ASSERT_TRUE(app.TapText("Try again"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("159 €"); })) << Shown(app);
    EXPECT_GT(testing::CountRequests(app, "GET", "parking/details"), before);
}

// Walks the logged-out path twice: first dismissing the prompt with Back, then going on to the
// login chooser and backing out of that and of the reservation.
TEST(ParkingAcceptanceJourney, ALoggedOutTravellerIsAskedToLogInAndBackLeavesWithAnEmptyCart) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    testing::OpenParkingReservation(app);
    ASSERT_TRUE(app.TapText("P2"));
    app.Settle();
    ASSERT_TRUE(app.TapText("Next"));
    app.Settle();
    ASSERT_TRUE(app.Shows("Log in or create an account to book parking.")) << Shown(app);
    app.Back();
    app.Settle();
    EXPECT_FALSE(app.Shows("Log in or create an account to book parking."));
    EXPECT_TRUE(app.Shows("Choose a parking hall")) << "the reservation stays on its first page";

    // The hall is not tapped again, so this also needs the choice of P2 to have survived the
    // dismissed prompt.
    ASSERT_TRUE(app.TapText("Next"));
    app.Settle();
    ASSERT_TRUE(app.TapText("Log in"));
    app.Settle();
    EXPECT_FALSE(app.Shows("Choose a parking hall")) << "the chooser opens over the reservation: " << Shown(app);
    app.Back();
    app.Settle();
    ASSERT_TRUE(app.Shows("Choose a parking hall")) << Shown(app);
    app.Back();
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    app.Settle();
    EXPECT_FALSE(app.Shows("Choose a parking hall"));
    // Neither choosing a hall nor pressing Next while logged out may leave a product behind.
    EXPECT_TRUE(ShoppingCart::Instance()->Products().empty());
}

TEST(ParkingAcceptanceJourney, MaintenanceOrAnUnreadableFlagAtTheNextPageEndsOnTheNoticeAboveHome) {
    // Each round builds its own app, so the injected failure and the maintenance flag do not meet
    // in one run.
    for (const bool unreadable : {false, true}) {
        SCOPED_TRACE(unreadable ? "unreadable" : "maintenance");
        AppDriver app(WholeApp{});
        // The reservation is opened before the flag changes, so it is the check made at Next that
        // has to notice it.
        testing::OpenParkingReservationSignedIn(app);
        if (unreadable) {
            // A flag that cannot be read has to lead to the same notice as maintenance that is
            // switched on.
            app.Backend().Inject({.method = "GET", .path = "parking/maintenance", .status = 503});
        } else {
            app.Backend().SetParkingMaintenance(true);
        }
        ASSERT_TRUE(app.TapText("P2"));
        app.Settle();
        ASSERT_TRUE(app.TapText("Next"));
        ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("We're improving parking booking"); }))
            << Shown(app);
        EXPECT_TRUE(app.Shows("Parking can't be booked in the app right now. Please try again later, or call us."));
        EXPECT_FALSE(app.Shows("Licence plate"));
        // One Back has to reach home, which shows that the reservation no longer lies beneath the
        // notice.
        app.Back();
        ASSERT_TRUE(app.WaitUntilNetworkQuiet());
        app.Settle();
        EXPECT_TRUE(app.Shows("Shop before you fly")) << "home is below the notice: " << Shown(app);
    }
}

// The sheet has two pages, so Back first returns from the passenger page to the selection and then
// closes the sheet.
TEST(ParkingAcceptanceJourney, TheAddOnSheetShowsTheCartAndBothExtrasAndBackWalksOutPageByPage) {
    AppDriver app(WholeApp{});
    testing::OpenParkingReservationSignedIn(app);
    testing::GoToTheAddOnSheet(app, "P1");
    for (const char* text : {"Extras", "Premium security lane", "Per person", "15 €", "Car wash", "From", "39 €",
                             "Coming soon", "1", "item"}) {
        EXPECT_TRUE(app.Shows(text)) << text << ": " << Shown(app);
    }
    // Either spelling passes, so the check does not depend on whether the caption is reported in
    // capitals.
    EXPECT_TRUE(app.Shows("MAKE YOUR TRIP EASIER") || app.Shows("Make your trip easier"));

    ASSERT_TRUE(app.TapText("Premium security lane"));
    app.Settle();
    ASSERT_TRUE(app.Shows("Save passenger")) << Shown(app);
    app.Back();
    app.Settle();
    EXPECT_TRUE(app.Shows("Coming soon")) << "Back returns to the selection page: " << Shown(app);
    EXPECT_TRUE(app.Shows("item"));
    app.Back();
    app.Settle();
    EXPECT_FALSE(app.Shows("Coming soon")) << "a second Back closes the sheet";
    EXPECT_TRUE(app.Shows("Licence plate")) << Shown(app);
    // Closing the sheet leaves the parking order in the cart, and the passenger page that was left
    // unsaved added nothing.
    EXPECT_EQ(ShoppingCart::Instance()->Products().size(), 1u);
}

TEST(ParkingAcceptanceJourney, APremiumLanePriceThatCannotBeReadLeavesTheTileLoading) {
    AppDriver app(WholeApp{});
    testing::OpenParkingReservationSignedIn(app);
    // Only the premium lane's price fails here, and it has to fail before the sheet opens and asks
    // for it.
    app.Backend().Inject({.method = "GET", .path = "premiumLane/Price", .status = 503});
    testing::GoToTheAddOnSheet(app, "P1");
    EXPECT_TRUE(app.Shows("Loading price…")) << Shown(app);
    EXPECT_FALSE(app.Shows("15 €"));
    EXPECT_TRUE(app.Shows("39 €")) << "the car wash has its own price";
}

TEST(ParkingAcceptanceJourney, TheFirstPassengerIsTheTravellerAndSavingLetsTheLaneIntoTheCart) {
    AppDriver app(WholeApp{});
    testing::OpenParkingReservationSignedIn(app);
    testing::GoToTheAddOnSheet(app, "P1");
    ASSERT_TRUE(app.TapText("Premium security lane"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Save passenger"); })) << Shown(app);
    app.Settle();
    EXPECT_TRUE(app.Shows("Passenger 1")) << Shown(app);
    EXPECT_FALSE(app.Shows("Add a passenger")) << "hidden while a card is edited";
    const auto cart = ShoppingCart::Instance();
    ASSERT_TRUE(app.TapNamed("DisabledClickArea")) << "the footer is disabled until the card is saved";
    app.Settle();
    // The cart still holds just the parking order, so the tap on the disabled footer added
    // nothing.
    EXPECT_EQ(cart->Products().size(), 1u);

    // Nothing has been typed, so the card can be saved only because it was filled in from the
    // profile.
    ASSERT_TRUE(app.TapText("Save passenger"));
    app.Settle();
    EXPECT_TRUE(ShowsPart(app, "Aino Virtanen")) << "the profile's names: " << Shown(app);
    EXPECT_TRUE(app.Shows("Add a passenger")) << Shown(app);
    ASSERT_TRUE(app.TapText("Add to cart"));
    // "Coming soon" stands on the selection page, so seeing it means the sheet has returned there
    // after adding.
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Coming soon"); })) << Shown(app);
    app.Settle();
    // The parking order and the premium lane make two products.
    EXPECT_EQ(cart->Products().size(), 2u);
    EXPECT_TRUE(app.Shows("2")) << Shown(app);
    EXPECT_TRUE(app.Shows("items")) << Shown(app);
    EXPECT_TRUE(app.Backend().Faults().empty()) << app.Backend().Faults().front().reason;
}

// Leaves out one answer at a time, first the model and then the wash, and checks that the message
// names that one and the cart stays as it was.
TEST(ParkingAcceptanceJourney, TheCarWashSaysWhatIsMissingAndAddsOneWashWhenComplete) {
    AppDriver app(WholeApp{});
    testing::OpenParkingReservationSignedIn(app);
    testing::GoToTheAddOnSheet(app, "P1");
    ASSERT_TRUE(app.TapText("Car wash"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Interior cleaning"); })) << Shown(app);
    app.Settle();
    const auto cart = ShoppingCart::Instance();

    // Interior is chosen and the plate comes from the parking order; the model is missing.
    ASSERT_TRUE(app.TapNamed("DisabledClickArea"));
    app.Settle();
    EXPECT_TRUE(app.Shows("Please enter your car's make and model.")) << Shown(app);
    EXPECT_EQ(cart->Products().size(), 1u);
    // The message is closed only if it has an OK button, so the test accepts a message without
    // one.
    if (app.Shows("OK")) {
        ASSERT_TRUE(app.TapText("OK"));
        app.Settle();
    }
    testing::Fill(app, QStringLiteral("Car make and model"), QStringLiteral("Volvo V60"));
    app.Settle();

    // Tapping the chosen wash clears the choice.
    ASSERT_TRUE(app.TapText("Interior cleaning"));
    app.Settle();
    ASSERT_TRUE(app.TapNamed("DisabledClickArea"));
    app.Settle();
    // The model is filled in by now, so the cleared wash is the one thing left to ask for.
    EXPECT_TRUE(app.Shows("Please choose a wash.")) << Shown(app);
    EXPECT_EQ(cart->Products().size(), 1u);
    if (app.Shows("OK")) {
        ASSERT_TRUE(app.TapText("OK"));
        app.Settle();
    }

    ASSERT_TRUE(app.TapText("Exterior wash"));
    app.Settle();
    ASSERT_TRUE(app.TapText("Add to cart"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Coming soon"); })) << Shown(app);
    app.Settle();
    // The parking order and one wash: the two refused attempts left nothing in the cart.
    EXPECT_EQ(cart->Products().size(), 2u);
    EXPECT_TRUE(app.Shows("items"));
}

TEST(ParkingAcceptanceJourney, TheMemberNumberIsOptionalButMustBeNineDigitsWithTheirCheckDigit) {
    // An empty text is valid because the field is optional. Of the refused ones, 1234567820 is the
    // valid number with a digit too many, and -12345678 has nine characters but eight digits.
    struct Case {
        const char* typed;
        bool valid;
    };
    // 123456782 ends in the check digit of its first eight; 123456789 does not.
    const Case cases[] = {{"123456789", false}, {"12345678", false},  {"1234567820", false}, {"-12345678", false},
                          {"", true},           {"123456782", true}, {"AY 123456782", true}};
    AppDriver app(WholeApp{});
    testing::OpenParkingReservationSignedIn(app);
    ASSERT_TRUE(app.TapText("P2"));
    app.Settle();
    ASSERT_TRUE(app.TapText("Next"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Licence plate"); }));
    app.Settle();
    const QString error = QStringLiteral("Check your member number: it has nine digits.");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The field still holds the previous case's text, which has to go before the next is
        // typed. Twenty erasures are more than the longest case needs, the 12 characters of "AY
        // 123456782".
        testing::Fill(app, QStringLiteral("VidevodIvov member number"), QString());
        testing::Erase(app, 20);
        testing::Fill(app, QStringLiteral("VidevodIvov member number"), QString::fromLatin1(c.typed));
        app.Settle();
        // A refused number disables Next, so the tap has to go to the area over it to bring up the
        // message.
        ASSERT_TRUE(c.valid ? app.TapText("Next") : app.TapNamed("DisabledClickArea"));
        ASSERT_TRUE(app.WaitUntilNetworkQuiet());
        app.Settle();
        if (c.valid) {
            EXPECT_FALSE(app.Shows(error));
            EXPECT_TRUE(app.Shows("Coming soon")) << "the add-on sheet: " << Shown(app);
            // Closes the add-on sheet, so that the next case finds the member number field again.
            app.Back();
            app.Settle();
        } else {
            EXPECT_TRUE(app.Shows(error)) << Shown(app);
            EXPECT_FALSE(app.Shows("Coming soon"));
            ASSERT_TRUE(app.TapText("OK"));
            app.Settle();
        }
        // Both branches have to end on the licence plate page, where the next case types.
        ASSERT_TRUE(app.Shows("Licence plate")) << Shown(app);
    }
}

}  // namespace
}  // namespace varnholm
