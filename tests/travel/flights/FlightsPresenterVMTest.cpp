/*
 * Drives the flights view model and its text helpers without a scene, over fake boards and a clock
 * moved by hand. Opening the model starts one poll per list; a test then answers the pending
 * fetch, and the result passes through filtering and sorting into the card models of the tab's
 * list. Polls, search text, chosen day and followed flights all feed those lists, so tests change
 * one of them and read the rows again. A new fetch exists only after the clock has moved, so
 * advancing comes before answering.
 */
#include "tests/travel/fixtures/TravelFakes.h"
#include "travel/common/FlightUtils.h"
#include "travel/flights/FlightsPollingService.h"
#include "travel/flights/FlightsPresenterVM.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using namespace std::chrono_literals;
using testing::LocalTime;
using testing::MakeArrival;
using testing::MakeDeparture;

class FlightsScreenModelTest : public ::testing::Test, public testing::TravelFixture {
protected:
    // Gives the one translation that the remark tests read. A key without an entry comes back as
    // the key itself, as the expected label FlightDetails.FollowFlight shows.
    FlightsScreenModelTest() { texts.table.insert("FlightDetails.Estimated", "Estimated"); }

    // Polls start through the clock, so the zero advance is what sends the first fetch of each
    // list; before it there is nothing for a test to answer.
    std::shared_ptr<FlightsPresenterVM> Open() {
        auto vm = std::make_shared<FlightsPresenterVM>(context, FlightSearchVM::DatePopupOpener{});
        clock.Advance(0ms);  // the first tick of each poll
        return vm;
    }
    // Tab 0 holds departures, 1 arrivals and 2 the followed flights.
    static FlightListVM& List(FlightsPresenterVM& vm, int tab) { return *vm.Lists()[static_cast<std::size_t>(tab)]; }
    // Leaves out the day dividers, so an index counts flights and not rows. The pointers are
    // borrowed from the list and have to be read again once a poll may have dropped a flight.
    static std::vector<FlightCardVM*> Cards(FlightListVM& list) {
        std::vector<FlightCardVM*> cards;
        for (const auto& item : list.CardVMs.Value()) {
            if (auto* card = dynamic_cast<FlightCardVM*>(item.get())) {
                cards.push_back(card);
            }
        }
        return cards;
    }
    static QStringList Ids(FlightListVM& list) {
        QStringList ids;
        for (const auto& item : list.CardVMs.Value()) {
            if (auto* card = dynamic_cast<FlightCardVM*>(item.get())) {
                ids << card->Id;
            } else if (auto* day = dynamic_cast<FlightDayVM*>(item.get())) {
                ids << "day " + day->Date.Value();
            }
        }
        return ids;
    }
};

TEST_F(FlightsScreenModelTest, PollsEachListEveryThirtySecondsAndAFailureStopsOnlyItsOwnList) {
    auto vm = Open();
    EXPECT_EQ(analytics.screens, QStringList{"Flights: Departures"});
    EXPECT_EQ(board.departureFetches, 1);
    EXPECT_EQ(board.arrivalFetches, 1);
    EXPECT_EQ(followed.updates, 1);
    EXPECT_EQ(List(*vm, 0).ProgressVm->LoadingState.Value(), ProgressLoadingState::Loading);

    board.AnswerDepartures({MakeDeparture("D1", LocalTime(2026, 6, 15, 9, 0))});
    EXPECT_FALSE(List(*vm, 0).ProgressVm->IsVisible().Value());
    EXPECT_EQ(Ids(List(*vm, 0)), QStringList{"D1"});
    EXPECT_EQ(analytics.departuresDownloaded, 1);

    // A backend slower than the period: the running fetch is cancelled and replaced.
    const int cancelledBefore = board.cancelled;
    // The arrivals fetch has had no answer yet, so this tick has at least that one to cancel.
    clock.Advance(30s);
    EXPECT_EQ(board.departureFetches, 2);
    EXPECT_EQ(board.arrivalFetches, 2);
    EXPECT_GT(board.cancelled, cancelledBefore);

    board.departures.back().OnError(std::make_exception_ptr(std::runtime_error("offline")));
    EXPECT_EQ(List(*vm, 0).ProgressVm->LoadingState.Value(), ProgressLoadingState::Error);
    EXPECT_EQ(Ids(List(*vm, 0)), QStringList{"D1"});  // the cards held stay
    clock.Advance(60s);
    EXPECT_EQ(board.departureFetches, 2);  // stopped until retry
    EXPECT_EQ(board.arrivalFetches, 4);    // arrivals go on

    List(*vm, 0).ProgressVm->RetryClickAction.Value()();
    EXPECT_EQ(List(*vm, 0).ProgressVm->LoadingState.Value(), ProgressLoadingState::Loading);
    clock.Advance(0ms);
    EXPECT_EQ(board.departureFetches, 3);
    board.AnswerDepartures({MakeDeparture("D2", LocalTime(2026, 6, 15, 9, 5))});
    EXPECT_EQ(Ids(List(*vm, 0)), QStringList{"D2"});

    vm->StopPolling();
    clock.Advance(120s);
    EXPECT_EQ(board.departureFetches, 3);
    EXPECT_EQ(followed.updates, 4);  // 0, 30, 60, 90 s and nothing after the stop
}

TEST_F(FlightsScreenModelTest, StatusRuleKeepsWhatHasNotLeftOrTouchedDownLessThanTenMinutesAgo) {
    now = LocalTime(2026, 6, 15, 8, 20);
    const auto flight = [](const QString& tag, QDateTime scheduled, std::optional<QDateTime> touchdown) {
        auto departure = MakeDeparture(tag, scheduled);
        departure->TouchdownTime = touchdown;
        return std::static_pointer_cast<Flight>(std::make_shared<DepartureFlight>(*departure, true));
    };
    // At 08:20 the cut is strict: a touchdown at 08:10:01 is 9 minutes 59 seconds old and stays,
    // one at 08:10:00 is exactly ten minutes old and goes. A flight scheduled for 08:30 stays
    // although its touchdown is 20 minutes old, and without a touchdown even one scheduled at
    // 07:00 stays. The null entry has to be dropped, because the loop below reads the Tag of what
    // comes back.
    const FlightList flights = {
        flight("recent", LocalTime(2026, 6, 15, 8, 0), LocalTime(2026, 6, 15, 8, 10, 1)),
        flight("ten minutes", LocalTime(2026, 6, 15, 8, 0), LocalTime(2026, 6, 15, 8, 10, 0)),
        flight("early touchdown", LocalTime(2026, 6, 15, 8, 30), LocalTime(2026, 6, 15, 8, 0)),
        flight("no touchdown", LocalTime(2026, 6, 15, 7, 0), std::nullopt),
        nullptr,
    };
    QStringList kept;
    for (const auto& f : FlightsPresenterVM::FilterFlightsByStatus(flights, context.serverTime())) {
        kept << f->Tag;
    }
    EXPECT_EQ(kept, (QStringList{"recent", "early touchdown", "no touchdown"}));
}

TEST_F(FlightsScreenModelTest, SearchMatchesFlightNumbersTimesAndRoutesIgnoringCaseWithinTheDay) {
    FlightList flights;
    for (const auto& [tag, hour, minute, day] : std::vector<std::tuple<QString, int, int, int>>{
             {"123", 12, 30, 15}, {"456", 12, 39, 15}, {"789", 12, 40, 15}, {"124", 12, 35, 16}}) {
        flights.push_back(
            std::make_shared<DepartureFlight>(*MakeDeparture(tag, LocalTime(2026, 6, day, hour, minute)), true));
    }
    // Both filters are optional, and when both are given a flight has to pass both: "osl" on the
    // 16th leaves 124 alone. The searched number carries a prefix before the tag, so "zz12" finds
    // 123 and 124, and "12:3" finds the times 12:30, 12:39 and 12:35 but not 12:40. Results keep
    // the order of the input.
    const auto tags = [&](std::optional<QString> text, std::optional<QDate> date) {
        QStringList result;
        for (const auto& f : FlightsPresenterVM::FilterFlightsByQuery(flights, text, date)) {
            result << f->Tag;
        }
        return result;
    };
    EXPECT_EQ(tags("zz12", std::nullopt), (QStringList{"123", "124"}));
    EXPECT_EQ(tags("12:3", std::nullopt), (QStringList{"123", "456", "124"}));
    EXPECT_EQ(tags("osl", QDate(2026, 6, 16)), QStringList{"124"});
    EXPECT_EQ(tags(std::nullopt, QDate(2026, 6, 15)), (QStringList{"123", "456", "789"}));
    EXPECT_EQ(tags("Helsinki", std::nullopt), QStringList{});
}

TEST_F(FlightsScreenModelTest, DayDividersAlternatingBackgroundsAndSortingKeepTheBackendOrder) {
    auto vm = Open();
    // The answer arrives out of order and is sorted by time; B1 and B2 share 23:55 and keep the
    // order they came in. Only the change of date between B2 and C brings a divider.
    board.AnswerDepartures(
        {MakeDeparture("C", LocalTime(2026, 6, 16, 0, 10)), MakeDeparture("A", LocalTime(2026, 6, 15, 23, 40)),
         MakeDeparture("B1", LocalTime(2026, 6, 15, 23, 55)), MakeDeparture("B2", LocalTime(2026, 6, 15, 23, 55))});
    FlightListVM& list = List(*vm, 0);
    EXPECT_EQ(Ids(list), (QStringList{"A", "B1", "B2", "day 16 Jun 2026", "C"}));
    const auto cards = Cards(list);
    EXPECT_EQ(cards[0]->BackgroundColor.Value(), ColorName::MainText);
    EXPECT_EQ(cards[1]->BackgroundColor.Value(), ColorName::MediumGrayBackground);
    EXPECT_EQ(cards[2]->BackgroundColor.Value(), ColorName::MainText);

    // The followed flights come newest first; equal times appear in reverse.
    followed.list.SetValueAndForceNotify(
        {std::make_shared<DepartureFlight>(*MakeDeparture("F1", LocalTime(2026, 6, 15, 9, 0)), false),
         std::make_shared<DepartureFlight>(*MakeDeparture("F2", LocalTime(2026, 6, 15, 9, 0)), false),
         std::make_shared<DepartureFlight>(*MakeDeparture("F0", LocalTime(2026, 6, 15, 7, 0)), false)});
    // This equals an ascending sort that keeps ties in order, turned round: F0, F1, F2 becomes F2,
    // F1, F0.
    EXPECT_EQ(Ids(List(*vm, 2)), (QStringList{"F2", "F1", "F0"}));
}

TEST_F(FlightsScreenModelTest, OneCardIsExpandedAtATimeAndStaysExpandedAcrossPolls) {
    auto vm = Open();
    const auto answer = [&] {
        board.AnswerDepartures(
            {MakeDeparture("A", LocalTime(2026, 6, 15, 9, 0)), MakeDeparture("B", LocalTime(2026, 6, 15, 9, 5))});
    };
    answer();
    FlightListVM& list = List(*vm, 0);
    Cards(list)[0]->ToggleDetails();
    Cards(list)[1]->ToggleDetails();
    EXPECT_FALSE(Cards(list)[0]->ShowDetails.Value());
    EXPECT_TRUE(Cards(list)[1]->ShowDetails.Value());

    clock.Advance(30s);
    answer();
    EXPECT_FALSE(Cards(list)[0]->ShowDetails.Value());
    EXPECT_TRUE(Cards(list)[1]->ShowDetails.Value());  // a new model of the same flight
    // Closing is remembered as well: once B is shut by hand, the next poll must not open it again.
    Cards(list)[1]->ToggleDetails();
    EXPECT_FALSE(Cards(list)[1]->ShowDetails.Value());
    clock.Advance(30s);
    answer();
    EXPECT_FALSE(Cards(list)[1]->ShowDetails.Value());
}

TEST_F(FlightsScreenModelTest, EachFlightKeepsItsCardModelAcrossPollsAndSearchesUpdatedInPlace) {
    auto vm = Open();
    FlightListVM& list = List(*vm, 0);
    const auto departure = [](const QString& tag, int minute, const QString& gate) {
        auto flight = MakeDeparture(tag, LocalTime(2026, 6, 15, 9, minute));
        flight->Gate = gate;
        return flight;
    };
    const auto model = [&](const QString& id) -> FlightCardVM* {
        for (FlightCardVM* card : Cards(list)) {
            if (card->Id == id) {
                return card;
            }
        }
        return nullptr;
    };
    board.AnswerDepartures({departure("A", 0, "20"), departure("B", 5, "21")});
    FlightCardVM* a = model("A");
    FlightCardVM* b = model("B");
    int gateChanges = 0;
    auto watch = a->Gate.AsObservable().Subscribe([&](const QString&) { ++gateChanges; });

    clock.Advance(30s);
    // C at 09:01 goes between A at 09:00 and B at 09:05. B moves from the second row to the third,
    // so its background has to change on the model it already has, while A gets only a new gate.
    board.AnswerDepartures({departure("C", 1, "22"), departure("A", 0, "24"), departure("B", 5, "21")});
    EXPECT_EQ(Ids(list), (QStringList{"A", "C", "B"}));
    EXPECT_EQ(model("A"), a);
    EXPECT_EQ(model("B"), b);
    EXPECT_EQ(a->Gate.Value(), "24");
    EXPECT_EQ(gateChanges, 2);                                   // the value on subscribing, then the one change
    EXPECT_EQ(b->BackgroundColor.Value(), ColorName::MainText);  // now the third row

    // A search that hides a flight keeps its model for when it shows again; the open card is
    // the one opened last, also when another was open before the search hid it.
    model("A")->ToggleDetails();
    vm->SearchVM->SearchString.SetValue(QString("ZZC"));
    EXPECT_EQ(Ids(list), QStringList{"C"});
    // A was open when the search hid it, so opening C has to close a card that is not shown;
    // otherwise clearing the search would bring back two open cards.
    model("C")->ToggleDetails();
    vm->SearchVM->SearchString.SetValue(QString());
    EXPECT_EQ(model("A"), a);
    EXPECT_EQ(model("B"), b);
    EXPECT_FALSE(a->ShowDetails.Value());
    EXPECT_TRUE(model("C")->ShowDetails.Value());

    // A flight that leaves the list lets its model go; a flight listed twice gets two models.
    clock.Advance(30s);
    // After this answer b may point to a model that is gone, so only a is compared again. The next
    // answer lists B twice, and one shared model could not stand for two rows.
    board.AnswerDepartures({departure("A", 0, "24")});
    clock.Advance(30s);
    board.AnswerDepartures({departure("A", 0, "24"), departure("B", 5, "21"), departure("B", 5, "21")});
    const auto cards = Cards(list);
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0], a);
    EXPECT_NE(cards[1], cards[2]);
}

TEST_F(FlightsScreenModelTest, AFlightBackUnchangedKeepsItsObjectAndCardDataUntilItOrTheTextsChange) {
    // The poller is made here and handed to the model so that the test can watch the same
    // departures stream that feeds the cards.
    auto poller = std::make_shared<FlightsPollingService>(clock, board, followed, analytics);
    auto vm = std::make_shared<FlightsPresenterVM>(context, FlightSearchVM::DatePopupOpener{}, poller);
    clock.Advance(0ms);
    FlightList flights;
    FlightCardStyles cards;
    rx::ReactiveProperty<std::optional<QDate>> day;
    auto watchFlights = poller->Departures().Subscribe([&](const FlightsResult& result) { flights = *result.Value; });
    auto watchCards = vm->ApplyFilters(poller->Departures(), vm->SearchVM->SearchString.AsObservable(),
                                       day.AsObservable(), false, false)
                          .Subscribe([&](const FlightCardsResult& result) { cards = result.Value->shown; });
    // Flights are built anew for each answer, so an equal pointer later on can only come from
    // reuse by the code under test. The estimate lies 600 seconds after the schedule, which gives
    // A 09:10.
    const auto departure = [](const QString& tag, int minute, const QString& gate) {
        auto flight = MakeDeparture(tag, LocalTime(2026, 6, 15, 9, minute), "EST");
        flight->EstimatedTime = flight->ScheduledTime.addSecs(600);
        flight->Gate = gate;
        return flight;
    };
    // Moves the clock first, because the answer has to reach the fetch which that tick opens.
    const auto poll = [&](std::vector<std::shared_ptr<Departure>> list) {
        clock.Advance(30s);
        board.AnswerDepartures(std::move(list));
    };

    board.AnswerDepartures({departure("A", 0, "20"), departure("B", 5, "21"), departure("B", 5, "21")});
    ASSERT_EQ(flights.size(), 3u);
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_NE(flights[1], flights[2]);  // a flight listed twice is two objects
    const FlightList first = flights;
    const FlightCardStyles firstCards = cards;

    // A comes back equal and keeps both its flight object and its card data. B differs only in its
    // gate, 21 to 22, and that is enough to replace both.
    poll({departure("A", 0, "20"), departure("B", 5, "22")});
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(flights[0], first[0]);
    EXPECT_EQ(cards[0], firstCards[0]);
    EXPECT_NE(flights[1], first[1]);
    EXPECT_NE(cards[1], firstCards[1]);
    EXPECT_EQ(dynamic_cast<const IDepartureFlightCardStyle&>(*cards[1]).Gate(), "22");

    // The card data holds translated texts: new texts make every card again, on the same flights.
    texts.table.insert("FlightDetails.Estimated", "Arvioitu");
    ++texts.revision;
    // These lists hold pointers, so comparing with second checks that the very same flight objects
    // are still in use and not just equal ones.
    const FlightList second = flights;
    poll({departure("A", 0, "20"), departure("B", 5, "22")});
    EXPECT_EQ(flights, second);
    EXPECT_NE(cards[0], firstCards[0]);
    EXPECT_EQ(cards[0]->Remark()->Text(), "Arvioitu");
    EXPECT_EQ(Cards(List(*vm, 0))[0]->Remark.Value(), "ARVIOITU 09:10");
}

TEST_F(FlightsScreenModelTest, RemarksFollowTheListTable) {
    struct Case {
        QString code;
        // Without a value the estimate stays unset and the text has no time. Zero is different: it
        // sets an estimate equal to the schedule, so INF ends in 09:00.
        std::optional<int> estimateMinutes;  // relative to the scheduled time
        bool shown;
        bool background;
        ColorName color;
        QString text;
    };
    // The three estimate codes share one text but not one colour: five minutes early is green at
    // 08:55, ten minutes late is orange at 09:10 and no estimate is blue. INF and NDT go without a
    // background, and XYZ shows no remark at all.
    const std::vector<Case> cases = {
        {"EST", -5, true, true, ColorName::RemarkGreen, "ESTIMATED 08:55"},
        {"ETA", 10, true, true, ColorName::RemarkOrange, "ESTIMATED 09:10"},
        {"DLU", std::nullopt, true, true, ColorName::RemarkBlue, "ESTIMATED"},
        {"INF", 0, true, false, ColorName::RemarkBlue, "REMARK INF 09:00"},
        {"BOR", std::nullopt, true, true, ColorName::RemarkGreen, "REMARK BOR"},
        {"FIN", std::nullopt, true, true, ColorName::RemarkOrange, "REMARK FIN"},
        {"CLD", std::nullopt, true, true, ColorName::RemarkRed, "REMARK CLD"},
        {"NDT", std::nullopt, true, false, ColorName::RemarkBlue, "REMARK NDT"},
        {"XYZ", std::nullopt, false, false, ColorName::Transparent, ""},
    };
    auto vm = Open();
    for (const Case& c : cases) {
        auto departure = MakeDeparture("D", LocalTime(2026, 6, 15, 9, 0), c.code);
        if (c.estimateMinutes) {
            departure->EstimatedTime = departure->ScheduledTime.addSecs(*c.estimateMinutes * 60);
        }
        const auto card = vm->CreateFlightCardStyle(std::make_shared<DepartureFlight>(*departure, true));
        const FlightCardVM model(card, ColorName::MainText, {}, false, formats);
        EXPECT_EQ(model.ShowRemark.Value(), c.shown) << c.code.toStdString();
        EXPECT_EQ(model.RemarkHasBackground.Value(), c.background) << c.code.toStdString();
        EXPECT_EQ(model.RemarkColor.Value(), c.color) << c.code.toStdString();
        EXPECT_EQ(model.Remark.Value().value_or(""), c.text) << c.code.toStdString();
    }
}

TEST_F(FlightsScreenModelTest, FollowingFromTheDeparturesTabFlashesTheFollowedTabAndTurnsEveryCardOn) {
    auto vm = Open();
    std::vector<ColorName> flashes;
    auto watch = vm->TabPageVM->TabVMs.Value()[2].ButtonVM->HighlightColor().Subscribe(
        [&](const ColorName& color) { flashes.push_back(color); });
    board.AnswerDepartures({MakeDeparture("A", LocalTime(2026, 6, 15, 9, 0))});
    FlightCardVM* card = Cards(List(*vm, 0))[0];
    EXPECT_EQ(card->ToggleMyFlightLabel.Value(), "FlightDetails.FollowFlight");
    card->ToggleMyFlight();
    EXPECT_TRUE(card->IsFavorite.Value());
    EXPECT_EQ(card->ToggleMyFlightLabel.Value(), "FlightDetails.UnfollowFlight");
    EXPECT_EQ(card->ToggleMyFlightColor.Value(), ColorName::GrayBlueDivider);
    EXPECT_EQ(Ids(List(*vm, 2)), QStringList{"A"});
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_EQ(flashes[0], ColorName::VeryBrightBlue);

    vm->TabPageVM->SelectTab(2);
    // Unfollowing in the followed tab has to reach the departures card too, since both show the
    // same flight. No poll comes between, so the pointer to that card still holds.
    Cards(List(*vm, 2))[0]->ToggleMyFlight();
    EXPECT_FALSE(card->IsFavorite.Value());
    EXPECT_EQ(flashes.size(), 1u);  // the shown tab does not flash
    EXPECT_EQ(analytics.screens, (QStringList{"Flights: Departures", "Flights: MyFlights"}));
}

TEST_F(FlightsScreenModelTest, SearchAndDaySwitchTheEmptyListKeysAndReportSearches) {
    auto vm = Open();
    // The search events follow the shown tab's stream, which is hot: switch before the list arrives.
    vm->TabPageVM->SelectTab(1);
    board.AnswerArrivals(
        {MakeArrival("R1", LocalTime(2026, 6, 15, 9, 0)), MakeArrival("R2", LocalTime(2026, 6, 16, 9, 0))});
    EXPECT_EQ(List(*vm, 0).LocalizedErrorKey.Value(), "Flights.Error.NoDepartures");
    EXPECT_EQ(List(*vm, 2).LocalizedErrorKey.Value(), "Flights.Error.NoMyFlights");
    // Both arrivals match, as their numbers carry the same prefix, so the event reads text, hit
    // count and tab: yyr/2/Arrivals.
    vm->SearchVM->SearchString.SetValue(QString("yyr"));
    EXPECT_EQ(List(*vm, 1).LocalizedErrorKey.Value(), "Flights.Error.NoArrivalsSearch");
    EXPECT_EQ(analytics.searches.last(), "yyr/2/Arrivals");
    vm->SearchVM->SearchString.SetValue(QString());
    // A chosen day alone counts as a search for the empty text, though it is not reported: the
    // event count stays at 1 to the end. Tomorrow is 16 June here, which leaves R2.
    vm->SearchVM->FlightDate.SetValue(FlightDate::Tomorrow);
    EXPECT_EQ(List(*vm, 1).LocalizedErrorKey.Value(), "Flights.Error.NoArrivalsSearch");
    EXPECT_EQ(Ids(List(*vm, 1)), QStringList{"R2"});
    vm->SearchVM->FlightDate.SetValue(std::nullopt);
    EXPECT_EQ(List(*vm, 2).LocalizedErrorKey.Value(), "Flights.Error.NoMyFlights");
    EXPECT_EQ(analytics.searches.size(), 1);
}

TEST_F(FlightsScreenModelTest, DatePopupOpensOnTodayAndOnlyOkAppliesTheWheel) {
    std::shared_ptr<FlightDatePickerVM> shownPicker;
    std::function<void(PopupResult)> close;
    // The opener only stores what it is handed, so the test plays the popup: it turns the wheel
    // through shownPicker and ends it through close. Each tap overwrites both.
    FlightSearchVM search([&](std::shared_ptr<FlightDatePickerVM> picker, std::function<void(PopupResult)> closed) {
        shownPicker = std::move(picker);
        close = std::move(closed);
    });
    search.OnDateTapped();
    EXPECT_EQ(shownPicker->FlightDate.Value(), FlightDate::Today);
    shownPicker->FlightDate.SetValue(FlightDate::Yesterday);
    // Until Ok the choice lives in the picker alone, so a cancelled Yesterday leaves the search
    // without a day.
    close(PopupResult::Cancel);
    EXPECT_EQ(search.FlightDate.Value(), std::nullopt);
    search.OnDateTapped();
    shownPicker->FlightDate.SetValue(FlightDate::Tomorrow);
    close(PopupResult::Ok);
    EXPECT_EQ(search.FlightDate.Value(), FlightDate::Tomorrow);
}

TEST(FlightUtilsTest, CheckInDesksAndBaggageClaimTexts) {
    testing::FakeTexts texts;
    texts.table.insert("Flight.Arrival.BaggegeClaimStatus.Started", "Baggage arriving");
    DepartureFlight departure;
    departure.CheckinMin = 201;
    departure.CheckinMax = 215;
    EXPECT_EQ(FlightUtils::GetDepartureCheckInZoneText(departure), "201-215");
    // A range needs both ends; with one missing the text is empty rather than half a range.
    departure.CheckinMax.reset();
    EXPECT_EQ(FlightUtils::GetDepartureCheckInZoneText(departure), "");

    ArrivalFlight arrival;
    const QDateTime bag = LocalTime(2026, 6, 15, 9, 0);
    struct Case {
        int belt;
        bool first;
        bool last;
        QString text;
    };
    // Belt 0 wins even when both bag times are set. With a belt, both times mean completed,
    // neither means not started, the first alone means started, and the last alone gives an empty
    // text. The keys are looked up as exact strings, so their spelling has to stay as it is.
    for (const Case& c : std::vector<Case>{{0, true, true, "Flight.Arrival.BaggegeClaimStatus.ToBeInformed"},
                                           {7, true, true, "Flight.Arrival.BaggegeClaimStatus.Completed"},
                                           {7, false, false, "Flight.Arrival.BaggegeClaimStatus.NotYetStarted"},
                                           {7, true, false, "Baggage arriving"},
                                           {7, false, true, ""}}) {
        arrival.Belt = c.belt;
        arrival.FirstBagOnBelt = c.first ? std::optional(bag) : std::nullopt;
        arrival.LastBagOnBelt = c.last ? std::optional(bag) : std::nullopt;
        EXPECT_EQ(FlightUtils::GetArrivalBaggageClaimStatusText(arrival, texts), c.text);
    }
    arrival.ArrivalTerminal = "2B";
    // From 2B the terminal text takes the digit behind a T, while the hall keeps the whole value.
    EXPECT_EQ(FlightUtils::GetArrivalTerminalText(arrival), "T2");
    EXPECT_EQ(FlightUtils::GetArrivalHall(arrival), "2B");
}

}  // namespace
}  // namespace varnholm
