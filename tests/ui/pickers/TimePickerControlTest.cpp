/*
 * Turns the hour and minute wheels of the time picker by dragging and compares the number on the
 * centre line with the time in the view model. Show must run first, because CentreText and
 * DragWheel find their wheel by name below view_. The tests cover a single wheel being turned,
 * looping past the last hour, a range changed while shown and a range whose end lies before its
 * start.
 */
#include "tests/ui/support/ControlKitFixture.h"
#include "ui/pickers/TimePickerControl.h"
#include "ui/pickers/TimePickerControlViewModel.h"

namespace varnholm {
namespace {

class TimePickerControlTest : public testing::ControlKitFixture {
protected:
    TimePickerControl* Show(const std::shared_ptr<TimePickerControlViewModel>& vm) {
        scene::SceneObject* view = Build(vm);
        view_ = view;
        return view->GetComponent<TimePickerControl>();
    }

    /// The text of the cell on the wheel's centre line.
    QString CentreText(const QString& wheel) const {
        // A cell matches when the centre of the wheel lies between its lower and upper edge, both
        // included. If the line falls exactly on a border, the first cell found wins. An empty
        // string means that no cell covers the line.
        scene::SceneObject* list = view_->FindDescendant(wheel);
        const double centre = list->WorldRect().Center().y();
        for (NumberCellView* cell : list->GetComponentsInChildren<NumberCellView>()) {
            const scene::CanvasRect rect = cell->Object()->WorldRect();
            if (rect.y <= centre && rect.Top() >= centre) {
                return cell->Text();
            }
        }
        return {};
    }

    void DragWheel(const QString& wheel, double cells) {
        // Slowly, so that the wheel does not coast on.
        harness_.Drag(*view_->FindDescendant(wheel), {0, cells * 36}, 40);
        harness_.Settle();
    }

    // Null until Show has run, and both helpers above use it unchecked.
    scene::SceneObject* view_ = nullptr;
};

TEST_F(TimePickerControlTest, TurningOnlyTheMinuteWheelKeepsTheShownHour) {
    // The arguments are the time, the first and last hour and the minute step; a step of 15 yields
    // the four minute values checked below.
    auto vm = std::make_shared<TimePickerControlViewModel>(QTime(14, 30), 8, 20, 15);
    TimePickerControl* picker = Show(vm);
    EXPECT_EQ(CentreText(QStringLiteral("Hours")), QStringLiteral("14"));
    EXPECT_EQ(CentreText(QStringLiteral("Minutes")), QStringLiteral("30"));
    EXPECT_EQ(picker->MinuteScroller()->Values(), (std::vector<int>{0, 15, 30, 45}));

    // One cell up brings 45 to the centre line; the hour the user never touched still counts.
    DragWheel(QStringLiteral("Minutes"), 1);
    EXPECT_EQ(CentreText(QStringLiteral("Minutes")), QStringLiteral("45"));
    EXPECT_EQ(vm->SelectedTime.Value().toString(QStringLiteral("HH:mm")), QStringLiteral("14:45"));

    // The minutes set by the previous drag must survive, hence 12:45 and not 12:30.
    DragWheel(QStringLiteral("Hours"), -2);
    EXPECT_EQ(vm->SelectedTime.Value().toString(QStringLiteral("HH:mm")), QStringLiteral("12:45"));
}

TEST_F(TimePickerControlTest, WheelsLoopAndFollowTheRange) {
    // Starts on the last hour, so that a single cell is enough to cross the end of the wheel.
    auto vm = std::make_shared<TimePickerControlViewModel>(QTime(20, 0), 8, 20, 30);
    TimePickerControl* picker = Show(vm);
    EXPECT_EQ(picker->HourScroller()->Values().front(), 8);
    EXPECT_EQ(picker->HourScroller()->Values().back(), 20);
    // Past the last hour the wheel starts again at the first.
    DragWheel(QStringLiteral("Hours"), 1);
    EXPECT_EQ(CentreText(QStringLiteral("Hours")), QStringLiteral("08"));
    EXPECT_EQ(vm->SelectedTime.Value().toString(QStringLiteral("HH:mm")), QStringLiteral("08:00"));

    // A new range rebuilds the hour wheel and fits the time into it.
    vm->SetRange(10, 12);
    harness_.Settle();
    EXPECT_EQ(picker->HourScroller()->Values(), (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(vm->SelectedTime.Value().toString(QStringLiteral("HH:mm")), QStringLiteral("10:00"));
    EXPECT_EQ(CentreText(QStringLiteral("Hours")), QStringLiteral("10"));
}

TEST_F(TimePickerControlTest, AnUpsideDownRangeOffersTheFirstHourToMidnight) {
    // The last hour, 6, is before the first, 18, so the hours run from 18 to 23. 09:00 is earlier
    // than that and becomes 18:00.
    auto vm = std::make_shared<TimePickerControlViewModel>(QTime(9, 0), 18, 6, 5);
    TimePickerControl* picker = Show(vm);
    EXPECT_EQ(picker->HourScroller()->Values().front(), 18);
    EXPECT_EQ(picker->HourScroller()->Values().back(), 23);
    EXPECT_EQ(vm->SelectedTime.Value().toString(QStringLiteral("HH:mm")), QStringLiteral("18:00"));
    EXPECT_EQ(CentreText(QStringLiteral("Hours")), QStringLiteral("18"));
}

}  // namespace
}  // namespace varnholm
