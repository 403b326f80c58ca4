/*
 * Checks the logic behind the picker wheels without any scene. NumberWheel makes the list of
 * values and finds a starting index, WheelSelection turns cell numbers into published values, and
 * TimePickerControlViewModel fits times to a range of hours.
 */
#include "ui/pickers/NumberWheel.h"
#include "ui/pickers/TimePickerControlViewModel.h"
#include "ui/pickers/WheelSelection.h"

#include <gtest/gtest.h>

#include <QString>

#include <optional>

namespace varnholm {
namespace {

TEST(WheelTest, NumberWheelValuesAndTheNearestStart) {
    EXPECT_EQ(NumberWheel::Values(0, 59, 15), (std::vector<int>{0, 15, 30, 45}));
    // The multiples of 7 from 0 to 56 make nine values; the next, 63, is past 59, and the end
    // itself is not added.
    EXPECT_EQ(NumberWheel::Values(0, 59, 7).size(), 9u);
    EXPECT_EQ(NumberWheel::Values(0, 59, 7).back(), 56);
    EXPECT_EQ(NumberWheel::Values(8, 20, 1).size(), 13u);
    EXPECT_TRUE(NumberWheel::Values(20, 8, 1).empty());
    // With wrapping on between 0 and 11, the numbers 12, 13 and 14 continue as 0, 1 and 2.
    EXPECT_EQ(NumberWheel::Values(10, 14, 1, true, 0, 11), (std::vector<int>{10, 11, 0, 1, 2}));
    const auto minutes = NumberWheel::Values(0, 59, 15);
    EXPECT_EQ(minutes[NumberWheel::NearestIndex(minutes, 50)], 45);
    EXPECT_EQ(NumberWheel::NearestIndex(std::vector<int>{10, 20}, 15), 0u);  // a tie goes to the earlier value
    // An empty list also gives 0, which is not a usable index there, so callers must check for
    // empty first.
    EXPECT_EQ(NumberWheel::NearestIndex({}, 15), 0u);
}

TEST(WheelTest, TheFirstShownValueCountsAsSelectedEvenWhenItIsTheDefault) {
    WheelSelection<int> minutes;
    minutes.SetValues(NumberWheel::Values(0, 59, 15), true);
    std::vector<int> published;
    auto subscription = minutes.SelectedValueAsObservable().Subscribe([&](const int& v) { published.push_back(v); });
    minutes.TakeInitial(0);  // minute 00 equals the starting value 0 and still counts
    // Selecting the same value again publishes nothing, which is why 0 appears once. Cell 5 of
    // four values is index 5 mod 4 = 1, the value 15.
    minutes.TakeSelected(0);
    minutes.TakeSelected(5);  // looping: cell 5 shows the second value
    EXPECT_EQ(published, (std::vector<int>{0, 15}));
    EXPECT_EQ(minutes.CurrentValue(), 15);
}

TEST(WheelTest, AWheelWithoutValuesSelectsNothingAndBlankRowsAreNeverSelected) {
    WheelSelection<int> empty;
    int published = 0;
    auto a = empty.SelectedValueAsObservable().Subscribe([&](const int&) { ++published; });
    empty.TakeInitial(0);
    empty.TakeSelected(3);
    EXPECT_EQ(published, 0);

    // The predicate decides which rows can be selected. Rows 0 and 4 are blank, so only row 3
    // publishes, and the subscriber can dereference the optional without a check.
    WheelSelection<std::optional<QString>> strings([](const std::optional<QString>& v) { return v.has_value(); });
    strings.SetValues({std::nullopt, std::nullopt, QStringLiteral("A"), QStringLiteral("B"), std::nullopt}, false);
    QStringList picked;
    auto b =
        strings.SelectedValueAsObservable().Subscribe([&](const std::optional<QString>& v) { picked.push_back(*v); });
    strings.TakeInitial(0);
    strings.TakeSelected(3);
    strings.TakeSelected(4);
    EXPECT_EQ(picked, QStringList{QStringLiteral("B")});
}

TEST(WheelTest, TimePickerFitsTimesToItsRange) {
    // 21:10 is past the last hour, so it becomes the last time on offer: hour 20 with the highest
    // step of 15, 45.
    TimePickerControlViewModel picker(QTime(21, 10), 8, 20, 15);
    EXPECT_EQ(picker.SelectedTime.Value(), QTime(20, 45));
    EXPECT_EQ(picker.DefaultTime(), QTime(20, 45));
    EXPECT_EQ(picker.FitToRange(QTime(6, 30)), QTime(8, 0));
    // A time already inside the range is returned as it is, not rounded to the minute step.
    EXPECT_EQ(picker.FitToRange(QTime(10, 7)), QTime(10, 7));

    int updates = 0;
    auto subscription = picker.RangeUpdated().Subscribe([&](const rx::Unit&) { ++updates; });
    // Setting the range already in force sends no update.
    picker.SetRange(8, 20);
    EXPECT_EQ(updates, 0);
    picker.SetRange(12, 22);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(picker.DefaultTime(), QTime(21, 10));  // the unfitted default, fitted anew
    EXPECT_EQ(picker.SelectedTime.Value(), QTime(20, 45));

    // A minute step of 0 or 60 is rejected when the view model is constructed.
    EXPECT_THROW(TimePickerControlViewModel(QTime(10, 0), 8, 20, 0), std::invalid_argument);
    EXPECT_THROW(TimePickerControlViewModel(QTime(10, 0), 8, 20, 60), std::invalid_argument);
}

TEST(WheelTest, AnUpsideDownRangeOffersTheFirstHourToTheEndOfTheDay) {
    // The last selectable time is 23:30 with a step of 30, so 23:50 is pulled back although its
    // hour is in range.
    TimePickerControlViewModel picker(QTime(23, 50), 18, 6, 30);
    EXPECT_EQ(picker.EffectiveMaxHour(), 23);
    EXPECT_EQ(picker.SelectedTime.Value(), QTime(23, 30));
    EXPECT_EQ(picker.FitToRange(QTime(7, 0)), QTime(18, 0));
}

}  // namespace
}  // namespace varnholm
