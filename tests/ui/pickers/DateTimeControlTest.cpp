/*
 * Checks that the date and time control shows a UTC value in the airport's local time and passes
 * taps to the callbacks on its view model. The view model is changed after Build, so the control
 * has to follow new dates and callbacks while it is on screen.
 */
#include "tests/ui/support/ControlKitFixture.h"
#include "ui/pickers/DateTimeControl.h"

#include "platform/widgets/TextElement.h"

namespace varnholm {
namespace {

using DateTimeControlTest = testing::ControlKitFixture;

TEST_F(DateTimeControlTest, ShowsAirportTimeAndTheLatestTapActions) {
    auto vm = std::make_shared<DateTimeControlViewModel>(
        QStringLiteral("Lounge.ChooseDate"), QStringLiteral("Lounge.ChooseTime"),
        QDateTime(QDate(2027, 1, 20), QTime(10, 0), Qt::UTC), TextAlignmentOptions::MidlineLeft);
    scene::SceneObject* view = Build(vm);
    // Winter: the airport is two hours ahead of UTC.
    EXPECT_NE(harness_.FindVisibleText(QStringLiteral("20.01.2027")), nullptr);
    EXPECT_NE(harness_.FindVisibleText(QStringLiteral("12:00")), nullptr);
    EXPECT_NE(harness_.FindVisibleText(QStringLiteral("Choose a date")), nullptr);
    EXPECT_NE(harness_.FindVisibleText(QStringLiteral("Choose a time")), nullptr);

    int first = 0;
    int second = 0;
    int timeTaps = 0;
    vm->OnDateTapped.SetValueAndForceNotify([&] { ++first; });
    vm->OnDateTapped.SetValueAndForceNotify([&] { ++second; });  // replaces the first listener
    vm->OnTimeTapped.SetValueAndForceNotify([&] { ++timeTaps; });
    // Both callbacks for the date are set before this tap, so a control that kept the earlier one
    // would raise first as well.
    harness_.Tap(*view->Find(QStringLiteral("Date")));
    harness_.Tap(*view->Find(QStringLiteral("Time")));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(timeTaps, 1);

    vm->Date.SetValue(QDateTime(QDate(2027, 7, 1), QTime(21, 30), Qt::UTC));
    // In summer the offset is three hours: 21:30 UTC on 1 July becomes 00:30 on 2 July. The date
    // text must therefore come from the converted time too.
    EXPECT_NE(harness_.FindVisibleText(QStringLiteral("02.07.2027")), nullptr);
    EXPECT_NE(harness_.FindVisibleText(QStringLiteral("00:30")), nullptr);
}

}  // namespace
}  // namespace varnholm
