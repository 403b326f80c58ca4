/*
 * Puts flight cards into the followed-flights carousel and checks what they show, how tall they
 * want to be and which card a drag ends on. The fixture registers the travel context, loads the
 * scroller's template and keeps a pointer to its scroller. Each test then builds flight records,
 * turns them into cards through one helper and moves the clock by hand. After a change that takes
 * time to show, frames are run before the scene is searched for a text.
 */
#include "app/travel/TravelViews.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Picture.h"
#include "services/models/ArrivalFlight.h"
#include "services/models/DepartureFlight.h"
#include "tests/travel/fixtures/TravelFakes.h"
#include "tests/travel/fixtures/TravelScreenHarness.h"
#include "travel/common/Palette.h"
#include "travel/followed/MyFlightsScroller.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using namespace std::chrono_literals;

constexpr const char* CardTemplate = "controls/FlightDetailsCardView";

class FlightDetailsCardTest : public ::testing::Test, public testing::TravelFixture {
protected:
    FlightDetailsCardTest() : harness(clock) {
        // The context goes into the registry before the template is loaded, so that components
        // looking it up while they are built can find it. It is a copy: replacing a member of the
        // fixture's own context later would not reach the scroller.
        harness.Registry().Place(std::make_shared<TravelContext>(context));
        root = harness.ShowTemplate("controls/MyFlightsScroller");
        // A missing template leaves the scroller null instead of crashing here. A constructor
        // cannot use the ASSERT macros, so each test checks the pointer first, before the card
        // helper dereferences it.
        scroller = root ? root->GetComponent<MyFlightsScroller>() : nullptr;
    }
    ~FlightDetailsCardTest() override {
        if (root) {
            root->Destroy();
        }
        // Runs a frame after Destroy while the harness and the fixture's fakes are still alive,
        // since members are only torn down after this body.
        harness.RunFrames(1);
    }

    // Adds the card at the index equal to the present count, which appends it: with two cards
    // held, the new one gets index 2. The two frames let the scene settle before a test reads
    // texts or sizes. Requires a non-null scroller.
    FlightDetailsCardView* Card(const std::shared_ptr<Flight>& flight) {
        FlightDetailsCardView* card = scroller->AddFlight(CardTemplate, int(scroller->Flights().size()));
        card->Init(flight);
        harness.RunFrames(2);
        return card;
    }
    // Builds a departure planned for 11:00 whose remark code and remark text are the only things
    // that vary, so that differences between cards come from the remark. The gate is left null to
    // exercise the placeholder, and the two code-share numbers give the card something to
    // alternate between.
    static std::shared_ptr<DepartureFlight> Departure(const QString& remark, const QString& text) {
        auto record = testing::MakeDeparture("D1", testing::LocalTime(2026, 6, 15, 11, 0), remark);
        record->PublicRemarkText = text;
        record->Gate = QString();
        record->CheckinMin = 201;
        record->CheckinMax = 215;
        record->DepartureTerminal = "1";
        record->BoardingTime = testing::LocalTime(2026, 6, 15, 10, 15);
        record->CodeShareFlights = "ZZ123, YY456";
        return std::make_shared<DepartureFlight>(*record, true);
    }
    QColor RemarkColor(FlightDetailsCardView* card) const {
        return card->Object()->FindDescendant(u"Remark")->GetComponent<widgets::Picture>()->Color();
    }

    testing::TravelScreenHarness harness;
    scene::SceneObject* root = nullptr;
    MyFlightsScroller* scroller = nullptr;
};

TEST_F(FlightDetailsCardTest, ABoardingDepartureShowsItsDesksAndTheForecastWhenExpanded) {
    ASSERT_NE(scroller, nullptr);
    board.cachedTags << "D1";
    FlightDetailsCardView* card = Card(Departure("BOR", "Boarding"));
    scene::SceneObject* object = card->Object();
    EXPECT_EQ(RemarkColor(card), PaletteColor(ColorName::RemarkGreen));
    EXPECT_NE(harness.FindText("Boarding", object), nullptr);
    EXPECT_NE(harness.FindText("-", object), nullptr);  // no gate yet
    EXPECT_NE(harness.FindText("11:00, 15.06.2026", object), nullptr);
    // The single string "ZZ123, YY456" is split at the comma and the blank is dropped, so neither
    // entry keeps a leading space.
    EXPECT_EQ(card->FlightCodes(), (QStringList{"ZZ123", "YY456"}));
    EXPECT_DOUBLE_EQ(card->MeasureIntendedHeight(), 190);

    // This fixture sets no label texts of its own, and the label is found by its key.
    harness.Tap(*harness.FindText("FlightDetailsCard.Label.SeeMore", object));
    EXPECT_TRUE(card->IsExpanded());
    EXPECT_DOUBLE_EQ(card->MeasureIntendedHeight(), 528);
    // Comparing the whole list proves that expanding asked exactly once. The name asked for
    // corresponds to the record's departure terminal "1".
    EXPECT_EQ(security.forecastRequests, QStringList{"Security Point 1"});
    EXPECT_NE(harness.FindText("FlightDetailsCard.Label.SeeLess", object), nullptr);
    EXPECT_NE(harness.FindText("201-215", object), nullptr);
    EXPECT_NE(harness.FindText("10:15", object), nullptr);

    // A refresh while expanded keeps the expanded label; the height follows the new flight.
    card->Init(Departure("DEP", "Departed"));
    EXPECT_NE(harness.FindText("FlightDetailsCard.Label.SeeLess", object), nullptr);
    // Reads the object's real size with no RunFrames since Init, so the refresh itself must apply
    // the new height of an expanded departed flight, 295 instead of 528, and not merely measure
    // it.
    EXPECT_DOUBLE_EQ(object->SizeDelta().y(), 295);
    card->Collapse();
    EXPECT_FALSE(card->IsExpanded());

    // The flight numbers take turns every five seconds.
    EXPECT_NE(harness.FindText("ZZ123", object), nullptr);
    clock.Advance(5s);
    // Enough frames for the change from one number to the next to finish before the text is looked
    // up.
    harness.RunFrames(40);
    EXPECT_NE(harness.FindText("YY456", object), nullptr);
}

TEST_F(FlightDetailsCardTest, DepartedArrivedAndEstimatedFlightsReadTheirOwnRules) {
    ASSERT_NE(scroller, nullptr);
    FlightDetailsCardView* departed = Card(Departure("DEP", "Departed"));
    departed->Expand();
    EXPECT_DOUBLE_EQ(departed->MeasureIntendedHeight(), 295);
    // A departed flight has one section fewer than a boarding one, which goes with the lower
    // expanded height, and expanding it must not ask for a security forecast.
    EXPECT_FALSE(departed->Object()->FindDescendant(u"Third")->IsSelfActive());
    EXPECT_TRUE(security.forecastRequests.isEmpty());

    auto arrivalRecord = testing::MakeArrival("A1", testing::LocalTime(2026, 6, 15, 9, 0));
    // The terminal is shown in two forms, and both are looked up below: "2B" is shortened to "T2"
    // in one place and written in full in another.
    arrivalRecord->ArrivalTerminal = "2B";
    arrivalRecord->Belt = 7;
    arrivalRecord->FirstBagOnBelt = testing::LocalTime(2026, 6, 15, 9, 10);
    arrivalRecord->CodeShareFlights = QString();
    FlightDetailsCardView* arrival = Card(std::make_shared<ArrivalFlight>(*arrivalRecord, true));
    EXPECT_TRUE(arrival->FlightCodes().isEmpty());  // no flight numbers: nothing to show or turn
    // Two turns of five seconds pass with an empty list of numbers, so the turning must cope with
    // having no entry to pick.
    clock.Advance(10s);
    arrival->Expand();
    harness.RunFrames(2);
    EXPECT_DOUBLE_EQ(arrival->MeasureIntendedHeight(), 295);
    EXPECT_NE(harness.FindText("T2", arrival->Object()), nullptr);
    EXPECT_NE(harness.FindText("2B", arrival->Object()), nullptr);
    EXPECT_NE(harness.FindText("7", arrival->Object()), nullptr);

    auto late = Departure("ETA", "Expected");
    // 20 * 60 seconds after 11:00 gives 11:20, which the card appends to the remark text as
    // "Expected 11:20".
    late->EstimatedTime = late->ScheduledTime.addSecs(20 * 60);
    FlightDetailsCardView* estimated = Card(late);
    EXPECT_EQ(RemarkColor(estimated), PaletteColor(ColorName::RemarkGreen));  // the table's blue shows green
    EXPECT_NE(harness.FindText("Expected 11:20", estimated->Object()), nullptr);
    auto delayed = Departure("DEL", "Delayed");
    // One minute before plan, 10:59 against 11:00. The estimate decides the colour here, so even a
    // flight with a delay remark is green.
    delayed->EstimatedTime = delayed->ScheduledTime.addSecs(-60);
    EXPECT_EQ(RemarkColor(Card(delayed)), PaletteColor(ColorName::RemarkGreen));  // earlier than planned
}

TEST_F(FlightDetailsCardTest, TheCarouselSnapsAPageAtATimeAndHoldsFiveCards) {
    ASSERT_NE(scroller, nullptr);
    scroller->UserScrolled({0, 0});  // an empty carousel reads nothing
    scroller->OnEndDrag();
    Card(Departure("BOR", "Boarding"));
    // A single card needs no page indicators; from the next cards on there is one per card.
    EXPECT_EQ(scroller->IndicatorCount(), 0);
    for (int i = 0; i < 2; ++i) {
        Card(Departure("GTO", "Go to gate"));
    }
    EXPECT_EQ(scroller->IndicatorCount(), 3);
    EXPECT_EQ(scroller->HighlightedIndicator(), 0);
    // The distance from one card to the next: the cell's width plus 8 between cells.
    const double page = MyFlightsScroller::_cellWidth + 8;

    // A slow drag just past half a page goes to the next page.
    scroller->OnDrag(-2);
    // The strip moves to negative x as the carousel advances. The small drag step before it counts
    // as slow, so the position decides: 0.55 of a page is nearest to page 1.
    root->FindDescendant(u"Strip")->SetAnchoredPosition({-page * 0.55, 0});
    scroller->OnEndDrag();
    harness.RunFrames(30);
    EXPECT_EQ(scroller->CurrentIndex(), 1);
    // A short, fast flick goes one page in its direction, never two.
    for (int i = 0; i < 4; ++i) {
        scroller->OnDrag(-20);
    }
    // At 1.1 pages the nearest card is 1, the one already current, so only the speed of the four
    // steps of -20 can explain the move to 2.
    root->FindDescendant(u"Strip")->SetAnchoredPosition({-page * 1.1, 0});
    scroller->OnEndDrag();
    harness.RunFrames(30);
    EXPECT_EQ(scroller->CurrentIndex(), 2);
    // The vector passed is zero and the highlight must still be 2, so the indicator does not take
    // its position from this argument.
    scroller->UserScrolled({});
    EXPECT_EQ(scroller->HighlightedIndicator(), 2);

    Card(Departure("BOR", "Boarding"));
    Card(Departure("BOR", "Boarding"));
    FlightDetailsCardView* third = scroller->Flights()[2];
    // An index that is already taken returns the card standing there instead of inserting another,
    // so the count stays at 1 + 2 + 2 = 5.
    EXPECT_EQ(scroller->AddFlight(CardTemplate, 2), third);
    EXPECT_EQ(scroller->Flights().size(), 5);
}

}  // namespace
}  // namespace varnholm
