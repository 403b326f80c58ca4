/*
 * Tests the page where a customer picks the parking period and the hall. Building the page starts
 * a load; the test answers it and reads the tiles, the selection and whether the next step is
 * allowed. With the fixture's settings the first complete answer also brings in a lead time, which
 * resets the period and starts a second load. That is why many tests answer prices twice before
 * they check anything. Later loads come from a retry, a new date span or the calendar.
 */
#include "parking/common/ParkingLeadTime.h"
#include "parking/times/ParkingPlaceTimePageViewModel.h"
#include "tests/parking/ParkingFixture.h"
#include "tests/support/LogCapture.h"
#include "ui/pickers/CalendarPickerViewModel.h"
#include "ui/popups/OkCancelPopupControlViewModel.h"
#include "ui/popups/SnackbarPopupVM.h"

namespace varnholm::testing {
namespace {

class ParkingPlaceTimePageTest : public ParkingFixture {
protected:
    using TilePtr = ParkingPlacesContainerControlViewModel::TilePtr;

    // Finds a tile by its hall's name, or null when that hall has no tile.
    TilePtr Tile(const ParkingPlaceTimePageViewModel& page, const QString& name) {
        for (const TilePtr& tile : page.PlacesVM->ListItemViewModels.Value()) {
            if (tile->ParkingHallName == name) {
                return tile;
            }
        }
        return nullptr;
    }

    // The halls' names in the order of the list, so a comparison covers both membership and order.
    static QStringList Names(const ParkingPlaceTimePageViewModel& page) {
        QStringList names;
        for (const TilePtr& tile : page.PlacesVM->ListItemViewModels.Value()) {
            names << tile->ParkingHallName;
        }
        return names;
    }
};

TEST_F(ParkingPlaceTimePageTest, StartsAQuarterHourOnFromTomorrowAndLoadsThatPeriod) {
    // From 10:07:31 the next quarter is 10:15; the period begins then on the following day and
    // lasts seven days.
    clock_.SetUtcNow(QDateTime(QDate(2026, 6, 15), QTime(10, 7, 31), QTimeZone::utc()));
    ParkingPlaceTimePageViewModel page;
    EXPECT_EQ(page.HeaderVM->ArrivalDate->Date.Value(), QDateTime(QDate(2026, 6, 16), QTime(10, 15), QTimeZone::utc()));
    EXPECT_EQ(page.HeaderVM->DepartureDate->Date.Value(),
              QDateTime(QDate(2026, 6, 23), QTime(10, 15), QTimeZone::utc()));
    ASSERT_EQ(priceStarts_.size(), 1u);
    EXPECT_EQ(priceStarts_[0], page.HeaderVM->ArrivalDate->Date.Value());
    EXPECT_TRUE(page.PlacesVM->IsLoading.Value());
    EXPECT_FALSE(page.IsSelectionValid().Value());

    // Exactly on a quarter the default still moves to the next one: 10:00 gives 10:15, not 10:00.
    clock_.SetUtcNow(QDateTime(QDate(2026, 6, 15), QTime(10, 0), QTimeZone::utc()));
    EXPECT_EQ(ParkingPlaceTimePageViewModel::DefaultPeriod().first,
              QDateTime(QDate(2026, 6, 16), QTime(10, 15), QTimeZone::utc()));
}

TEST_F(ParkingPlaceTimePageTest, ALongerConfiguredLeadTimeResetsThePeriodAndMakesItInvalid) {
    ParkingPlaceTimePageViewModel page;
    // The default arrival is 24 hours and 15 minutes ahead, well short of the 48 hours configured
    // here.
    AnswerLoad({Hall(QStringLiteral("P1"), true)}, {Price(QStringLiteral("P1"), 7, 9900)}, 48 * 3600);
    // The reset asks again; the lead time stays and the default period is too early for it.
    EXPECT_EQ(priceStarts_.size(), 2u);
    EXPECT_EQ(ParkingLeadTime::Current().Value(), std::chrono::hours(48));
    EXPECT_FALSE(page.IsDateSelectionValid().Value());
    EXPECT_FALSE(page.IsSelectionValid().Value());
    // The period turned invalid without any action by the user, so no popup complains about it.
    EXPECT_TRUE(shown_.empty());
}

TEST_F(ParkingPlaceTimePageTest, TheSelectionIsValidOnlyForALoadedBookableTile) {
    ParkingPlaceTimePageViewModel page;
    AnswerLoad({Hall(QStringLiteral("P1"), true), Hall(QStringLiteral("P2"), false)},
               {Price(QStringLiteral("P1"), 7, 9900, Availability::Full), Price(QStringLiteral("P2"), 7, 7900)});
    // The lead-time reset started a second load, still on its way: nothing may be booked yet.
    EXPECT_TRUE(page.PlacesVM->IsLoading.Value());
    EXPECT_FALSE(page.IsSelectionValid().Value());
    // Answers the second load; pricesReply_ now holds the subject that this load created.
    pricesReply_->OnNext(
        {Price(QStringLiteral("P1"), 7, 9900, Availability::Full), Price(QStringLiteral("P2"), 7, 7900)});
    ASSERT_TRUE(page.PlacesVM->SelectedParkingPlace().Value());
    // P1 comes first but is full, so the selection falls on P2 and the price is P2's 7900.
    EXPECT_EQ(page.PlacesVM->SelectedParkingPlace().Value()->ParkingHallName, QStringLiteral("P2"));
    EXPECT_TRUE(page.IsSelectionValid().Value());
    EXPECT_EQ(page.SelectedPrice().Value(), 7900);

    // A failed reload shows retry, and the old prices may not be booked meanwhile.
    page.PlacesVM->ForceRetry();
    // The tile and its price are still there, but validity already drops when the reload starts,
    // before its outcome is known.
    EXPECT_FALSE(page.IsSelectionValid().Value());
    // Created before the error is pushed, so that it catches the line logged for it.
    const test::LogCapture log;
    pricesReply_->OnError(std::make_exception_ptr(std::runtime_error("503")));
    EXPECT_TRUE(page.PlacesVM->IsRetryShowing.Value());
    EXPECT_FALSE(page.IsSelectionValid().Value());
    EXPECT_FALSE(log.Matching(QStringLiteral("ParkingPlaces failed to retrieve all necessary data")).isEmpty());
}

TEST_F(ParkingPlaceTimePageTest, ANewLoadCancelsTheOneBefore) {
    ParkingPlaceTimePageViewModel page;
    AnswerLoad({Hall(QStringLiteral("P1"), true)}, {Price(QStringLiteral("P1"), 7, 9900)});
    // Ends the reload that followed the lead-time reset, so the two loads below are the ones being
    // compared.
    pricesReply_->OnNext({Price(QStringLiteral("P1"), 7, 9900)});
    const QDateTime start = page.HeaderVM->ArrivalDate->Date.Value();
    const QDateTime end = page.HeaderVM->DepartureDate->Date.Value();
    page.PlacesVM->UpdateDateSpan(start, end);
    // Kept because the next load replaces pricesReply_, and the older load is to be answered late.
    const auto stale = pricesReply_;
    page.PlacesVM->UpdateDateSpan(start, end);
    const auto latest = pricesReply_;
    // The late answer must neither end the loading state nor bring in its price of 100.
    stale->OnNext({Price(QStringLiteral("P1"), 7, 100)});
    EXPECT_TRUE(page.PlacesVM->IsLoading.Value());
    // 9500 differs from both earlier prices, so the check below shows which answer was used.
    latest->OnNext({Price(QStringLiteral("P1"), 7, 9500)});
    EXPECT_EQ(page.SelectedPrice().Value(), 9500);
}

TEST_F(ParkingPlaceTimePageTest, TilesFollowTheirHallsByNameAcrossLoads) {
    ParkingPlaceTimePageViewModel page;
    AnswerLoad({Hall(QStringLiteral("P1"), true), Hall(QStringLiteral("P2"), false), Hall(QStringLiteral("P3"), false)},
               {Price(QStringLiteral("P2"), 7, 7900)});
    pricesReply_->OnNext({Price(QStringLiteral("P2"), 7, 7900), Price(QStringLiteral("P3"), 7, 5900)});
    // P1 is among the halls but has no price row, so it gets no tile.
    EXPECT_EQ(Names(page), (QStringList{QStringLiteral("P2"), QStringLiteral("P3")}));
    const TilePtr p3 = Tile(page, QStringLiteral("P3"));
    // Chosen by hand, as P3 is not the first bookable tile; later loads have to keep this choice.
    p3->IsSelected->SetValue(true);
    EXPECT_EQ(page.PlacesVM->SelectedParkingPlace().Value(), p3);

    // P2 is no longer priced, P1 now is: P3 keeps its own prices, tile and selection.
    page.PlacesVM->ForceRetry();
    pricesReply_->OnNext({Price(QStringLiteral("P1"), 7, 9900), Price(QStringLiteral("P3"), 7, 6100)});
    EXPECT_EQ(Names(page), (QStringList{QStringLiteral("P1"), QStringLiteral("P3")}));
    // The same tile object as before the reload, though P3 now stands behind a different hall.
    // Matching tiles by position would have given it P2's or P1's data.
    EXPECT_EQ(Tile(page, QStringLiteral("P3")), p3);
    EXPECT_EQ(p3->Price().Value(), 6100);
    EXPECT_EQ(Tile(page, QStringLiteral("P1"))->Price().Value(), 9900);
    EXPECT_EQ(page.PlacesVM->SelectedParkingPlace().Value(), p3);
    EXPECT_EQ(page.SelectedPrice().Value(), 6100);

    // Full now: the selection moves to the first bookable tile.
    page.PlacesVM->ForceRetry();
    pricesReply_->OnNext(
        {Price(QStringLiteral("P1"), 7, 9900), Price(QStringLiteral("P3"), 7, 6100, Availability::Full)});
    EXPECT_EQ(page.PlacesVM->SelectedParkingPlace().Value(), Tile(page, QStringLiteral("P1")));
}

TEST_F(ParkingPlaceTimePageTest, ATileWithoutARowForTheDaysHasNoPriceAndIsFull) {
    ParkingPlaceTimePageViewModel page;
    AnswerLoad({Hall(QStringLiteral("P1"), true), Hall(QStringLiteral("P2"), false)},
               {Price(QStringLiteral("P1"), 7, 9900), Price(QStringLiteral("P2"), 7, 7900)});
    pricesReply_->OnNext({Price(QStringLiteral("P1"), 7, 9900), Price(QStringLiteral("P2"), 7, 7900)});
    const TilePtr p1 = Tile(page, QStringLiteral("P1"));
    // The first bookable tile is selected, which is the choice the longer stay is about to make
    // impossible.
    ASSERT_EQ(page.PlacesVM->SelectedParkingPlace().Value(), p1);
    // Seven days and a minute: the eight-day row applies, which only P2 has.
    page.HeaderVM->DepartureDate->Date.SetValue(page.HeaderVM->DepartureDate->Date.Value().addSecs(60));
    page.PlacesVM->UpdateDateSpan(page.HeaderVM->ArrivalDate->Date.Value(), page.HeaderVM->DepartureDate->Date.Value());
    // P1 still has a row, for seven days, so its tile remains, but without a price for eight. The
    // selection moves on to P2 at 8700.
    pricesReply_->OnNext({Price(QStringLiteral("P1"), 7, 9900), Price(QStringLiteral("P2"), 8, 8700)});
    EXPECT_FALSE(p1->HasPrice().Value());
    EXPECT_EQ(p1->Availability().Value(), Availability::Full);
    EXPECT_EQ(page.PlacesVM->SelectedParkingPlace().Value(), Tile(page, QStringLiteral("P2")));
    EXPECT_EQ(page.SelectedPrice().Value(), 8700);
}

TEST_F(ParkingPlaceTimePageTest, ADisabledNextExplainsOnlyFullHalls) {
    ParkingPlaceTimePageViewModel page;
    AnswerLoad({Hall(QStringLiteral("P1"), true)}, {Price(QStringLiteral("P1"), 7, 9900, Availability::Full)});
    pricesReply_->OnNext({Price(QStringLiteral("P1"), 7, 9900, Availability::Full)});
    // With the one hall full there is nothing to select, and that is what the disabled button has
    // to explain.
    EXPECT_FALSE(page.PlacesVM->SelectedParkingPlace().Value());
    page.NextButton->OnDisabledClickAction();
    const auto snackbar = Shown<SnackbarPopupVM>();
    ASSERT_TRUE(snackbar);
    EXPECT_EQ(snackbar->ContentKey().Value(), QStringLiteral("Parking.SelectArea.HallsFull"));
}

TEST_F(ParkingPlaceTimePageTest, TheCalendarCountsAirportDaysJustAfterMidnight) {
    // 00:30 in the airport, still the day before in UTC.
    clock_.SetUtcNow(QDateTime(QDate(2026, 6, 15), QTime(21, 30), QTimeZone::utc()));
    ParkingPlaceTimePageViewModel page;
    const QDateTime arrival = page.HeaderVM->ArrivalDate->Date.Value();
    // 00:45 on 17 June at the airport, three hours ahead of UTC. Taking the UTC date would show
    // the 16th in the calendar.
    ASSERT_EQ(arrival, QDateTime(QDate(2026, 6, 16), QTime(21, 45), QTimeZone::utc()));
    page.OnDateTapped();
    const auto popup = Shown<OkCancelPopupControlViewModel>();
    ASSERT_TRUE(popup);
    const auto calendar = std::dynamic_pointer_cast<CalendarPickerViewModel>(popup->Content);
    ASSERT_TRUE(calendar);
    EXPECT_EQ(calendar->StartDate.Value().date(), QDate(2026, 6, 17)) << "the arrival's airport day";
    // The first choosable day is one before the arrival's, as the default period begins tomorrow.
    EXPECT_EQ(calendar->FirstChoosableDate.date(), QDate(2026, 6, 16)) << "today at the airport";
    // A second tap while the calendar is open opens nothing.
    const std::size_t shown = shown_.size();
    page.OnDateTapped();
    EXPECT_EQ(shown_.size(), shown);

    // The calendar holds plain days at midnight: the 20th here means the airport's 20th, although
    // the value is marked as UTC.
    calendar->StartDate.SetValue(QDateTime(QDate(2026, 6, 20), QTime(0, 0), QTimeZone::utc()));
    calendar->EndDate.SetValue(QDateTime(QDate(2026, 6, 27), QTime(0, 0), QTimeZone::utc()));
    popup->ConfirmSelection();
    // The airport day picked, at the arrival's airport time of day (00:45), back in UTC.
    EXPECT_EQ(page.HeaderVM->ArrivalDate->Date.Value(), QDateTime(QDate(2026, 6, 19), QTime(21, 45), QTimeZone::utc()));
    EXPECT_EQ(page.HeaderVM->DepartureDate->Date.Value(),
              QDateTime(QDate(2026, 6, 26), QTime(21, 45), QTimeZone::utc()));
    // Confirming also starts a price load for the new arrival.
    EXPECT_EQ(priceStarts_.back(), page.HeaderVM->ArrivalDate->Date.Value());
    page.OnDateTapped();
    EXPECT_GT(shown_.size(), shown) << "the calendar opens again once closed";
}

}  // namespace
}  // namespace varnholm::testing
