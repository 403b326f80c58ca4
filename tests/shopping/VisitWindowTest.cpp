/*
 * Checks how a bookable period given in UTC becomes local days and hours, and how the date chooser
 * treats its limits. A table of cases runs through one parameterised test, while the default time
 * and the refusal of a reversed period have tests of their own.
 */
#include "shopping/lounge/VisitDateControlVM.h"
#include "shopping/lounge/VisitWindow.h"

#include <gtest/gtest.h>

namespace varnholm::shopping {
namespace {

QDateTime Utc(int month, int day, int hour, int minute = 0) {
    return QDateTime(QDate(2026, month, day), QTime(hour, minute), Qt::UTC);
}

// Days and hours are local, the two ends UTC. With three hours added, 21:00 on 2 June is midnight
// on 3 June: that day still counts, giving 3 days, and the last hour is 23.
struct WindowCase {
    const char* what;
    QDateTime first;
    QDateTime last;
    int days;
    int minHour;
    int maxHour;
    bool valid;
};

class VisitWindowTest : public ::testing::TestWithParam<WindowCase> {};

// Summer: the airport is three hours ahead of UTC.
INSTANTIATE_TEST_SUITE_P(
    Windows, VisitWindowTest,
    ::testing::Values(WindowCase{"04:00-21:00 local over three days", Utc(6, 1, 1), Utc(6, 3, 18), 3, 4, 21, true},
                      WindowCase{"closes at local midnight", Utc(6, 1, 5), Utc(6, 2, 21), 3, 8, 23, true},
                      WindowCase{"closes after local midnight", Utc(6, 1, 5), Utc(6, 2, 22, 30), 3, 8, 23, true},
                      WindowCase{"a single day", Utc(6, 1, 5), Utc(6, 1, 15), 1, 8, 18, true},
                      WindowCase{"no window", QDateTime(), QDateTime(), 0, 0, 0, false}),
    [](const auto& info) {
        // Test names may hold letters, digits and underscores, so "a single day" becomes
        // "a_single_day".
        std::string name = info.param.what;
        for (char& c : name) {
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST_P(VisitWindowTest, OffersEveryBookableDayAndHour) {
    const WindowCase& c = GetParam();
    const VisitWindow window{c.first, c.last};
    EXPECT_EQ(window.IsValid(), c.valid);
    EXPECT_EQ(window.CalendarDays(), c.days);
    // An invalid window has no hours to compare, so the zeros in its case are not checked.
    if (c.valid) {
        EXPECT_EQ(window.MinHour(), c.minHour);
        EXPECT_EQ(window.MaxHour(), c.maxHour);
    }
}

TEST(VisitWindow, DefaultTimeIsTheEarlierOfNowAndTheLastHour) {
    const VisitWindow window{Utc(6, 1, 1), Utc(6, 3, 18)};  // 04:00-21:00 local
    // 06:40 is cut down to the full hour, 06:00; 22:10 lies past the last hour and becomes 21:00.
    EXPECT_EQ(window.DefaultTime(QDateTime(QDate(2026, 6, 1), QTime(6, 40))), QTime(6, 0));
    EXPECT_EQ(window.DefaultTime(QDateTime(QDate(2026, 6, 1), QTime(22, 10))), QTime(21, 0));
}

TEST(VisitDateControlVM, RefusesAWindowThatEndsBeforeItStarts) {
    // Caught by hand, because the message is checked as well as the type.
    try {
        VisitDateControlVM chooser(Utc(6, 2, 5), Utc(6, 1, 5));
        FAIL() << "an upside-down window was accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what())
                      .find("The first bookable date was greater than the last bookable date."
                            "First: 2026-06-02T05:00:00Z"),
                  std::string::npos);
        EXPECT_NE(std::string(error.what()).find("firstBookableDate"), std::string::npos);
    }
    // Equal ends are accepted; only a start later than the end is refused.
    EXPECT_NO_THROW(VisitDateControlVM(Utc(6, 1, 5), Utc(6, 1, 5)));
}

}  // namespace
}  // namespace varnholm::shopping
