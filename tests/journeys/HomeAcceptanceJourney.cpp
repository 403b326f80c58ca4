/*
 * Checks the home screen: how often it refreshes the followed flights, what a crisis post does to
 * its news box, and where its notice tile leads. The refresh and news tests use CoverHome to hide
 * home behind another screen and Back to show it again, because showing home is what starts its
 * fetches. Fetches are counted from the backend's request log, mostly as differences from an
 * earlier count.
 */
#include "app/BackendServices.h"
#include "platform/device/desktop/DesktopDeviceServices.h"
#include "tests/journeys/support/AccountSteps.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace varnholm {
namespace {

using namespace std::chrono_literals;
using namespace testing;

// Both are parts of a label and are looked up with ShowsWithin, since the drawn text may carry an
// icon in front.
const QString kCrisis = QStringLiteral("Storm warning: expect delays this evening");
const QString kTraffic = QStringLiteral("Road works on the airport road");

std::string Seen(const AppDriver& app) {
    return app.VisibleTexts().join(" | ").toStdString();
}

int CountStarting(const AppDriver& app, const std::string& method, const std::string& pathStart) {
    const auto requests = app.Requests();
    return int(std::count_if(requests.begin(), requests.end(), [&](const sandbox::LoggedRequest& request) {
        // rfind with position 0 can match only at the start, so this is a prefix test that does
        // not search the whole path.
        return request.method == method && request.path.rfind(pathStart, 0) == 0;
    }));
}

int FollowedFetches(const AppDriver& app) {
    return CountStarting(app, "GET", "myflightsAnonymous/");
}

/// Whether some visible text holds `words`, such as a label that starts with an inline icon.
bool ShowsWithin(const AppDriver& app, const QString& words) {
    const QStringList texts = app.VisibleTexts();
    return std::any_of(texts.begin(), texts.end(), [&](const QString& text) { return text.contains(words); });
}

/// Opens the security screen over home: a screen that asks for no followed flights of its own.
void CoverHome(AppDriver& app) {
    ASSERT_TRUE(app.TapNamed("MenuButton"));
    ASSERT_TRUE(app.TapText("Security queues"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
}

TEST(HomeAcceptanceJourney, FollowedFlightsAreRefreshedEveryThirtySecondsOnlyWhileHomeShows) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    CoverHome(app);
    app.Settle();
    // The baseline includes what home fetched before it was covered; only later growth matters.
    const int covered = FollowedFetches(app);
    // Two refresh times go by, so a timer still running behind the other screen would show up in
    // the count.
    app.Advance(65s);
    ASSERT_TRUE(app.WaitForRepliesNow());
    EXPECT_EQ(FollowedFetches(app), covered) << "fetched while home was hidden";

    // Shown again: a fetch at once, then one every 30 s.
    app.BackNow();
    ASSERT_TRUE(app.WaitForRepliesNow());
    app.Advance(100ms);
    ASSERT_TRUE(app.WaitForRepliesNow());
    EXPECT_EQ(FollowedFetches(app), covered + 1);
    // About 29.8 s after home came back, just before the second fetch is due; the next 400 ms
    // carry the clock past 30 s.
    app.Advance(29700ms);
    ASSERT_TRUE(app.WaitForRepliesNow());
    EXPECT_EQ(FollowedFetches(app), covered + 1);
    app.Advance(400ms);
    ASSERT_TRUE(app.WaitForRepliesNow());
    EXPECT_EQ(FollowedFetches(app), covered + 2);
    EXPECT_TRUE(app.Backend().Faults().empty());
}

TEST(HomeAcceptanceJourney, AFailedFollowedFlightsFetchEndsTheRefreshUntilHomeShowsAgain) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    CoverHome(app);
    // Injected while home is covered, so the one failure hits the fetch made when home shows
    // again.
    app.Backend().Inject({.method = "GET", .path = "myflightsAnonymous/*", .status = 500, .times = 1});
    const int before = FollowedFetches(app);
    app.BackNow();
    ASSERT_TRUE(app.WaitForRepliesNow());
    app.Advance(100ms);
    ASSERT_TRUE(app.WaitForRepliesNow());
    EXPECT_EQ(FollowedFetches(app), before + 1);
    // Three refresh times pass, and none may bring a request: the failure ended the series, it did
    // not skip one turn.
    app.Advance(95s);
    ASSERT_TRUE(app.WaitForRepliesNow());
    EXPECT_EQ(FollowedFetches(app), before + 1) << "the refresh went on after a failure";
    EXPECT_TRUE(app.Shows("Security waiting time")) << Seen(app);  // home stays usable

    CoverHome(app);
    app.Back();
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    // Only growth is required, since waiting for quiet may let more than one refresh through.
    EXPECT_GT(FollowedFetches(app), before + 1);
}

TEST(HomeAcceptanceJourney, ACrisisPostTakesTheNewsBoxAloneAndOpensItsArticleInTrafficNews) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    app.Backend().SetNews(true, true);
    // Back on home after the news store's minute has passed, the box reloads.
    CoverHome(app);
    app.Advance(61s);
    app.Back();
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    app.Settle();
    Shot(app, QStringLiteral("CrisisBox"));
    EXPECT_TRUE(ShowsWithin(app, kCrisis)) << Seen(app);
    EXPECT_FALSE(ShowsWithin(app, kTraffic)) << Seen(app);

    // Leaves only requests sent by the tap, so the article fetch awaited below cannot be an older
    // one.
    app.Backend().ClearLog();
    const QStringList texts = app.VisibleTexts();
    const auto label = std::find_if(texts.begin(), texts.end(), [](const QString& t) { return t.contains(kCrisis); });
    ASSERT_NE(label, texts.end());
    // The tap needs the whole visible text, icon included, hence the search for the label that
    // contains the headline.
    ASSERT_TRUE(app.TapText(*label));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return CountStarting(app, "GET", "web/traffic/article/") > 0; }));
    app.Settle();
    EXPECT_TRUE(app.Shows("Traffic news")) << Seen(app);
    // The article address gains the in-app view parameter as its whole query.
    bool found = false;
    for (const auto& request : app.Requests()) {
        if (request.path.rfind("web/traffic/article/storm-warning", 0) == 0) {
            // path is compared without its query, target with it, so this line is the one that
            // checks the parameter.
            EXPECT_EQ(request.target, "web/traffic/article/storm-warning?inapp");
            found = true;
        }
    }
    // Without this flag the test would pass when no article was requested, as the loop would check
    // nothing.
    EXPECT_TRUE(found);
}

TEST(HomeAcceptanceJourney, TheNoticeTileOpensTheAirportWebsiteInTheAppsLanguage) {
    struct Case {
        QString language;
        QString title;
        QString button;
        QString page;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("en"), QStringLiteral("Our app is changing"), QStringLiteral("Visit our website"),
         QStringLiteral("web/site/")},
        {QStringLiteral("fi"), QStringLiteral("Sovelluksemme uudistuu"), QStringLiteral("Siirry verkkosivuillemme"),
         QStringLiteral("web/site/?lang=fi")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language.toStdString());
        // A new app for each language, so the list of opened addresses starts out empty and must
        // hold exactly one entry after the tap.
        AppDriver app(WholeApp{.language = c.language});
        ASSERT_TRUE(app.WaitUntilNetworkQuiet());
        app.Settle();
        // The tile sits below the fold on a phone-sized window.
        for (int i = 0; i < 6 && !app.Shows(c.button); ++i) {
            app.Scroll(QPointF(187, 560), QPointF(0, -200));
            app.Settle();
        }
        ASSERT_TRUE(app.Shows(c.title)) << Seen(app);
        ASSERT_TRUE(app.TapText(c.button));
        app.Settle();
        // The cast is unchecked and relies on the tests running with the desktop device services,
        // which record addresses.
        const auto& opened =
            static_cast<device::DesktopDeviceServices&>(app.Services().Device()).AddressOpener().Opened();
        ASSERT_EQ(opened.size(), 1u);
        // The page is relative and is resolved against the backend's web address. English gets the
        // bare site, Finnish adds lang=fi.
        EXPECT_EQ(opened.back(), app.Backend().WebUrl().resolved(QUrl(c.page)));
        EXPECT_TRUE(app.Shows(c.title)) << "the page opens outside the app: " << Seen(app);
    }
}

}  // namespace
}  // namespace varnholm
