/*
 * Draws the whole flights screen from its templates over the fake boards and checks what is shown
 * as texts found in the scene. The fixture builds the view model on the harness's own texts and
 * shows it, but leaves the clock alone, so each test sends the first fetch with a zero advance.
 * From there data goes from an answered board through the view model to the widgets, and a few
 * frames run before the new texts are looked for. Taps go the other way, back into the model.
 */
#include "platform/scene/SceneObject.h"
#include "platform/widgets/RecyclingList.h"
#include "tests/travel/fixtures/TravelFakes.h"
#include "tests/travel/fixtures/TravelScreenHarness.h"
#include "travel/flights/FlightsPresenterVM.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using namespace std::chrono_literals;
using testing::LocalTime;
using testing::MakeArrival;
using testing::MakeDeparture;

// Braces fill the context by position, so this list has to follow the order of the TravelContext
// fields; all but the texts are passed on from the given context.
TravelContext WithTexts(const TravelContext& context, const LocalizationPackage& texts) {
    return {context.clock,
            texts,
            context.formats,
            context.serverTime,
            context.flightBoard,
            context.followedFlights,
            context.analytics,
            context.security,
            context.openExternal,
            context.openSecurityForecast,
            context.openConfiguredScreen,
            context.settings};
}

/// The flights screen drawn from its real templates over the fake boards.
class FlightsScreenTest : public ::testing::Test, public testing::TravelFixture {
protected:
    FlightsScreenTest() : harness(clock) {
        vm = std::make_shared<FlightsPresenterVM>(screenContext, FlightSearchVM::DatePopupOpener{});
        screen = harness.Show(vm);
    }
    // The model stops polling before its screen goes, and the last frame runs while harness and
    // model still exist.
    ~FlightsScreenTest() override {
        vm->StopPolling();
        screen->Destroy();
        harness.RunFrames(1);
    }

    std::vector<std::shared_ptr<Departure>> Departures(int count) {
        const QString codes[] = {"BOR", "EST", "", "FIN", "CLD", "DEP", "GTO", "", "DEL", "NDT"};
        const QString cities[] = {"Oslo",
                                  "Stockholm Arlanda",
                                  "Tallinn",
                                  "Riga",
                                  "Copenhagen",
                                  "Frankfurt am Main",
                                  "Amsterdam Schiphol",
                                  "London Heathrow",
                                  "Paris Charles de Gaulle",
                                  "Berlin Brandenburg"};
        std::vector<std::shared_ptr<Departure>> list;
        for (int i = 0; i < count; ++i) {
            // Departures start at 08:30 and follow every 23 minutes. Forty of them end at 23:27 on
            // the same day, since 39 times 23 minutes is 14 hours 57 minutes, while thousands run
            // over many days. Content depends only on the index, so a second call gives equal
            // flights in new objects.
            auto departure = MakeDeparture(QString::number(100 + i), LocalTime(2026, 6, 15, 8, 30).addSecs(i * 23 * 60),
                                           codes[i % 10]);
            departure->FlightRouteAirports = cities[i % 10];
            departure->CodeShareFlights = i % 3 == 0 ? QStringLiteral("VH%1, ZZ%2").arg(310 + i).arg(4100 + i)
                                                     : QStringLiteral("VH%1").arg(310 + i);
            departure->DepartureTerminal = i % 2 ? "2" : "1";
            departure->Gate = i % 4 == 2 ? QString() : QString::number(20 + i);
            departure->CheckinMin = 201;
            departure->CheckinMax = 215;
            if (codes[i % 10] == "EST") {
                departure->EstimatedTime = departure->ScheduledTime.addSecs(25 * 60);
            }
            list.push_back(departure);
        }
        return list;
    }

    // Has to be declared before screenContext, whose initialiser reads the harness texts: members
    // are set up in the order of declaration.
    testing::TravelScreenHarness harness;
    // The screen reads the app's own texts.
    TravelContext screenContext = WithTexts(context, harness.Texts());
    std::shared_ptr<FlightsPresenterVM> vm;
    scene::SceneObject* screen = nullptr;
};

TEST_F(FlightsScreenTest, LoadingThenCardsThenAnExpandedCardAndFollowedFlights) {
    clock.Advance(0ms);
    harness.RunFrames(2);
    EXPECT_NE(harness.FindText("Loading flights…", screen), nullptr);
    harness.Grab("flights-loading");

    board.AnswerDepartures(Departures(40));
    harness.RunFrames(3);
    // Stops the test here if the card is missing, since the tap below dereferences the found
    // object.
    ASSERT_NE(harness.FindText("Stockholm Arlanda", screen), nullptr);
    EXPECT_NE(harness.FindText("DEPARTURES", screen), nullptr);
    harness.Grab("flights-departures");

    // A tap on a card opens its details; its follow button follows the flight.
    harness.Tap(*harness.FindText("Stockholm Arlanda", screen));
    scene::SceneObject* follow = harness.FindText("Follow flight", screen);
    ASSERT_NE(follow, nullptr);
    harness.Grab("flights-expanded");
    harness.Tap(*follow);
    EXPECT_EQ(followed.list.Value().size(), 1u);
    EXPECT_NE(harness.FindText("Stop following", screen), nullptr);

    // A poll result keeps the open card open and the list where it was.
    clock.Advance(30s);
    board.AnswerDepartures(Departures(40));
    harness.RunFrames(3);
    EXPECT_NE(harness.FindText("Stop following", screen), nullptr);

    harness.Tap(*harness.FindText("MY FLIGHTS", screen));
    EXPECT_NE(harness.FindText("Stockholm Arlanda", screen), nullptr);
    harness.Grab("flights-followed");
}

TEST_F(FlightsScreenTest, AFailedListShowsTheErrorAndRetryFetchesAgain) {
    harness.ExpectWarning(QStringLiteral("failed updating departures: offline"));
    clock.Advance(0ms);
    board.departures.back().OnError(std::make_exception_ptr(std::runtime_error("offline")));
    harness.RunFrames(3);
    scene::SceneObject* retry = harness.FindText("Try again", screen);
    ASSERT_NE(retry, nullptr);
    EXPECT_NE(harness.FindText("Flights could not be loaded", screen), nullptr);
    harness.Grab("flights-error");
    harness.Tap(*retry);
    clock.Advance(0ms);
    // One fetch from the start and one from the retry; no period has passed in between.
    EXPECT_EQ(board.departureFetches, 2);
    board.AnswerDepartures({});
    harness.RunFrames(3);
    EXPECT_NE(harness.FindText("No departures at the moment.", screen), nullptr);
    harness.Grab("flights-empty");
}

TEST_F(FlightsScreenTest, ThousandsOfFlightsKeepOnlyAScreenfulOfRows) {
    clock.Advance(0ms);
    now = LocalTime(2026, 6, 15, 6, 0);
    board.AnswerDepartures(Departures(3000));
    harness.RunFrames(3);
    auto* list = screen->GetComponentInChildren<widgets::RecyclingList>();
    ASSERT_NE(list, nullptr);
    // 3000 departures 23 minutes apart run from 15 June 08:30 to 2 August 06:07 and cross 48
    // midnights, so dividers come on top of the 3000 cards.
    EXPECT_GT(list->NumberOfCells(), 3000);  // the cards and their day dividers
    // Scene objects are made for a screenful of rows and not for each cell, so this bound does not
    // grow with the list.
    EXPECT_LT(list->CellObjectCount(), 16);
}

}  // namespace
}  // namespace varnholm
