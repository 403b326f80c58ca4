#include "platform/device/desktop/DesktopAnalytics.h"
#include "tests/journeys/support/AccountSteps.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>

namespace varnholm {
namespace {

using namespace testing;
using device::AnalyticsParameter;
using device::AnalyticsRecord;

/// The names of every event the analytics library received, oldest first.
QStringList EventNames(const AppDriver& app) {
    QStringList names;
    for (const AnalyticsRecord& event : app.Analytics().Events()) {
        names.append(event.name);
    }
    return names;
}

/// The first event of that name; fails the test when there is none.
AnalyticsRecord EventNamed(const AppDriver& app, const QString& name) {
    const auto& events = app.Analytics().Events();
    const auto found = std::find_if(events.begin(), events.end(),
                                    [&name](const AnalyticsRecord& event) { return event.name == name; });
    if (found == events.end()) {
        ADD_FAILURE() << "No event " << name.toStdString() << "; sent: " << EventNames(app).join(" | ").toStdString();
        return {};
    }
    return *found;
}

AnalyticsParameter Text(const char* key, const char* value) {
    return {QString::fromLatin1(key), QString::fromUtf8(value)};
}

/// Event names are the category and action without blanks, joined by an underscore, and then the label
/// as it is; the parameters carry the texts unchanged, in the order category, action, label.
TEST(AnalyticsAcceptanceJourney, EventsReachTheLibraryUnderTheirSanitisedNamesWithTheTextsAsTheyAre) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    ASSERT_TRUE(app.TapNamed("MenuButton"));
    ASSERT_TRUE(app.TapText("Flights"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Amsterdam"); }));
    ASSERT_TRUE(app.TapText("Amsterdam"));
    ASSERT_TRUE(app.TapText("Follow flight"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    EXPECT_EQ(EventNamed(app, "MyFlights_add_departure").parameters,
              (std::vector{Text("category", "My Flights"), Text("action", "add"), Text("label", "departure")}));

    while (app.GetApp().Navigation().PresenterStack().size() > 1) {
        app.Back();
    }
    LogInAsDemo(app);
    EXPECT_EQ(EventNamed(app, "Login_login").parameters,
              (std::vector{Text("category", "Login"), Text("action", "log in")}))
        << "no label, so none is appended";
}

}  // namespace
}  // namespace varnholm
