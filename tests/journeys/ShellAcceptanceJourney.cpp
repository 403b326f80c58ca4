/*
 * Checks what surrounds the app's screens: the update dialog, the checks repeated on a timer,
 * Back, the side menu, the account entry, the frame rate and fetched translations. Tests that need
 * a special answer at start let the app start once, inject the reply and restart, so that the new
 * start meets it. Timed behaviour is tested by moving the app's clock with Advance and reading the
 * times stamped in the request log. StackSize and MenuOpen look into the running app where visible
 * texts alone would not tell what Back or a tap did.
 */
#include "app/BackendServices.h"
#include "platform/device/desktop/DesktopDeviceServices.h"
#include "platform/scene/FrameLoop.h"
#include "shell/chrome/SideMenu.h"
#include "shell/navigation/ShellController.h"
#include "tests/journeys/support/AccountSteps.h"
#include "tests/journeys/support/WireSteps.h"
#include "tests/support/ReplyDamage.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using namespace std::chrono_literals;
using namespace testing;

/// The backend's minimum-version record.
std::string MinimumVersion(const std::string& version, const std::string& title, const std::string& description,
                           bool forced = false) {
    // The texts go into the JSON as they are, without escaping, so a title or description holding
    // a quote or a backslash would make the record unreadable.
    return R"({"Version": ")" + version + R"(", "UpdateTitle": ")" + title + R"(", "UpdateDescription": ")" +
           description + R"(", "UpdateUrl": "https://store.example/varnholm", "IsForced": )" +
           (forced ? "true" : "false") + "}";
}

// The cast is not checked at run time: it holds only while the app under test runs on the desktop
// device services.
const std::vector<QUrl>& OpenedAddresses(AppDriver& app) {
    return static_cast<device::DesktopDeviceServices&>(app.Services().Device()).AddressOpener().Opened();
}

/// The title bar's back arrow, an icon-font glyph.
const QString kBackGlyph = QStringLiteral("\ue5c4");

// The home root counts as one, so 1 means home alone and each pushed screen adds one. The side
// menu is not on this stack.
size_t StackSize(AppDriver& app) {
    return app.GetApp().Navigation().PresenterStack().size();
}

bool MenuOpen(AppDriver& app) {
    return app.GetApp().Shell().sideMenu->IsVisible();
}

/// The app is 1.0.0; versions compare component by component as numbers.
TEST(ShellAcceptanceJourney, TheUpdateDialogShowsOnlyForAMinimumAboveTheAppsVersion) {
    struct Case {
        const char* minimum;
        bool dialog;
    };
    // Components missing at the end count as zero: "1.0" equals 1.0.0 and brings no dialog, while
    // "1.1" and "2" are above it. "0.10.0" stays below because its first component already
    // decides, 0 against 1.
    for (const Case& c :
         {Case{"1.0.0", false}, Case{"0.9.12", false}, Case{"0.10.0", false}, Case{"1.00.0", false}, Case{"1.0", false},
          Case{"1.0.1", true}, Case{"1.1", true}, Case{"2", true}, Case{"1.0.10", true}}) {
        SCOPED_TRACE(c.minimum);
        AppDriver app(WholeApp{});
        ASSERT_TRUE(app.WaitUntilNetworkQuiet());
        // No times are given, so the reply stays in force for later checks too. The start above
        // has already had its answer, hence the restart.
        app.Backend().Inject({.path = "appVersion",
                              .status = 200,
                              .body = MinimumVersion(c.minimum, "Time for an update", "Version 99 is out.")});
        app.Restart();
        ASSERT_TRUE(app.WaitUntilNetworkQuiet());
        app.Settle();
        EXPECT_EQ(app.Shows("Time for an update"), c.dialog);
        // The 99 in the description is plain text and plays no part in the comparison: with the
        // minimum "1.0.0" it must not bring up the dialog.
        EXPECT_EQ(app.Shows("Version 99 is out."), c.dialog);
    }
}

TEST(ShellAcceptanceJourney, AnUpdateWithoutADescriptionShowsTheAppsOwnTitleAndText) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    // The minimum is well above 1.0.0, so the dialog is sure to be due and the test is about its
    // texts alone.
    app.Backend().Inject(
        {.path = "appVersion", .status = 200, .body = MinimumVersion("3.0.0", "Time for an update", "")});
    app.Restart();
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Update available"); }));
    EXPECT_TRUE(app.Shows(
        "A new version of the app is available. Update it to keep your flights, parking and orders working smoothly."));
    EXPECT_FALSE(app.Shows("Time for an update")) << "a title without a description is dropped too";
    EXPECT_TRUE(app.Shows("Update"));
    EXPECT_TRUE(app.Shows("Not now"));
}

TEST(ShellAcceptanceJourney, BackClosesAnOptionalUpdateAndALaterAnswerShowsItAgain) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    const std::string update = MinimumVersion("1.0.1", "Time for an update", "Version 1.0.1 is out.");
    app.Backend().Inject({.path = "appVersion", .status = 200, .body = update, .times = 1});
    app.Restart();  // stores the minimum
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Time for an update"); }));

    // The stored minimum gates the next start before the backend answers; Back is the popup's.
    app.Backend().Inject({.path = "appVersion", .status = 200, .body = update, .hold = true, .times = 1});
    // The reply to this start is held back, so a dialog seen now can come only from the stored
    // minimum. Waiting for a quiet network here would defeat that.
    app.Restart();
    EXPECT_TRUE(app.Shows("Time for an update"));
    // Taken while the popup is open, so an equal size afterwards shows that Back removed no
    // screen.
    const size_t stack = StackSize(app);
    app.Back();
    app.Settle();
    EXPECT_FALSE(app.Shows("Time for an update"));
    EXPECT_EQ(StackSize(app), stack) << "Back went to the popup, not to the screens";
    EXPECT_TRUE(app.Shows("Shop before you fly"));

    // The answer names the same version that was just closed with Back. Closing the dialog
    // therefore does not silence that version for the rest of the run.
    app.Backend().Release("appVersion");
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Time for an update"); }));
    EXPECT_TRUE(app.Shows("Version 1.0.1 is out."));
}

/// A check that fails, whether the backend refuses it or its answer cannot be read, is asked again
/// 30 s later, until one answer arrives.
TEST(ShellAcceptanceJourney, AFailedVersionCheckIsRepeatedEveryThirtySecondsUntilItIsAnswered) {
    struct Case {
        const char* name;
        sandbox::Injection failure;
    };
    // The first case fails by its status, the other two by a body that cannot be read. Each fails
    // twice, so the third check is the first one to get a proper answer.
    const std::vector<Case> cases = {
        {"refused", {.path = "appVersion", .status = 503, .times = 2}},
        {"empty", {.path = "appVersion", .times = 2, .damage = [](const std::string&) { return std::string(); }}},
        {"cut off",
         {.path = "appVersion",
          .times = 2,
          .damage = [](const std::string& body) { return DamageBody(body, Damage::CutOff, 7); }}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppDriver app(WholeApp{});
        ASSERT_TRUE(app.WaitUntilNetworkQuiet());
        // Drops the check of the first start, which would otherwise count as one of the three.
        app.Backend().ClearLog();
        app.Backend().Inject(c.failure);
        app.Restart();
        ASSERT_TRUE(app.WaitForRepliesNow());
        // At most 1000 steps of 100 ms, or 100 s of the app's time: enough for two waits of 30 s,
        // and an end to the loop if the checks stop coming.
        for (int step = 0; step < 1000 && RequestsExactlyTo(app, "GET", "appVersion").size() < 3; ++step) {
            app.Advance(100ms);
            ASSERT_TRUE(app.WaitForRepliesNow());
        }
        const auto checks = RequestsExactlyTo(app, "GET", "appVersion");
        ASSERT_EQ(checks.size(), 3U);
        for (size_t i = 1; i < checks.size(); ++i) {
            // The clock moves in steps, so a check can be logged a little after it fell due. A gap
            // of 30.1 s passes, while one of 31 s fails.
            const qint64 gap = checks[i - 1].at.msecsTo(checks[i].at);
            EXPECT_GE(gap, 29950) << "attempt " << i + 1;  // stamped at the frame it arrived in
            EXPECT_LE(gap, 30300) << "attempt " << i + 1;
        }
        // Longer than two waits of 30 s, so a repeat that had not stopped would show up in the
        // count.
        app.Advance(61s);
        ASSERT_TRUE(app.WaitForRepliesNow());
        EXPECT_EQ(RequestsExactlyTo(app, "GET", "appVersion").size(), 3U) << "once answered, not asked again";
        EXPECT_FALSE(app.Shows("Update available"));
        EXPECT_TRUE(app.Shows("Shop before you fly"));
    }
}

/// The backend's time is asked for at start and then once an hour.
TEST(ShellAcceptanceJourney, TheServerTimeIsFetchedAtStartAndEveryHour) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    app.Backend().ClearLog();
    app.Restart();
    ASSERT_TRUE(app.WaitForRepliesNow());
    ASSERT_EQ(RequestsExactlyTo(app, "GET", "time/utc").size(), 1U);
    const QDateTime first = RequestsExactlyTo(app, "GET", "time/utc").front().at;
    // Measured from the stamp of the first request, not from now, because the start itself may
    // have used some time. This lands 10 s before the hour is up, and the 20 s further down lead
    // to 10 s after it.
    app.Advance(std::chrono::milliseconds(app.Clock().UtcNow().msecsTo(first.addSecs(3590))));
    ASSERT_TRUE(app.WaitForRepliesNow());
    EXPECT_EQ(RequestsExactlyTo(app, "GET", "time/utc").size(), 1U) << "not before the hour is up";
    app.Advance(20s);
    ASSERT_TRUE(app.WaitForRepliesNow());
    EXPECT_EQ(RequestsExactlyTo(app, "GET", "time/utc").size(), 2U);
}

TEST(ShellAcceptanceJourney, BackClosesTheMenuFirstThenLeavesAScreenAndKeepsHomeAlone) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    EXPECT_FALSE(app.Shows(kBackGlyph)) << "the home root offers the menu, not Back";
    ASSERT_TRUE(app.TapNamed("MenuButton"));
    ASSERT_TRUE(MenuOpen(app));
    app.Back();
    app.Settle();
    EXPECT_FALSE(MenuOpen(app)) << "Back closes the menu";
    // The size alone would not show that the menu took this Back, since home stays at 1 either
    // way. It rules out that a screen was pushed or lost on the way.
    EXPECT_EQ(StackSize(app), 1U);
    EXPECT_TRUE(app.Shows("Shop before you fly"));

    ASSERT_TRUE(app.TapNamed("MenuButton"));
    ASSERT_TRUE(app.TapText("Flights"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("DEPARTURES"); }));
    EXPECT_FALSE(MenuOpen(app)) << "an entry closes the menu";
    EXPECT_EQ(StackSize(app), 2U);
    EXPECT_TRUE(app.Shows(kBackGlyph)) << "a pushed screen offers Back";
    app.Back();
    app.Settle();
    EXPECT_EQ(StackSize(app), 1U);
    EXPECT_TRUE(app.Shows("Shop before you fly"));
    EXPECT_FALSE(app.Shows("DEPARTURES"));

    // Home alone: the app goes to the background and stays as it was.
    app.Back();
    app.Settle();
    EXPECT_EQ(StackSize(app), 1U);
    EXPECT_TRUE(app.Shows("Shop before you fly"));
}

/// The side menu's footer pages open in the browser, built from the web site's address and the
/// traveller's language, and each closes the menu.
TEST(ShellAcceptanceJourney, TheMenuFooterOpensTheSitesPagesInTheTravellersLanguage) {
    struct Page {
        QString label;
        QString path;
    };
    struct Case {
        QString language;
        std::vector<Page> pages;
    };
    // The paths differ by more than the language prefix, "en/feedback/" against "fi/palaute/", so
    // each language needs its own full list.
    const std::vector<Case> cases = {
        {"en",
         {{"Give feedback", "en/feedback/"},
          {"Terms of use", "en/qev-app-kayttoehdot/general-terms-and-conditions"},
          {"Privacy policy", "en/data-protection"}}},
        {"fi",
         {{"Anna palautetta", "fi/palaute/"},
          {"Käyttöehdot", "fi/qev-app-kayttoehdot/yleiset-kayttoehdot"},
          {"Tietosuoja", "fi/tietosuoja"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language.toStdString());
        AppDriver app(WholeApp{.language = c.language});
        ASSERT_TRUE(app.WaitUntilNetworkQuiet());
        // Taken from the running backend instead of being written out. The closing slash matters
        // twice: resolving keeps "site" as a folder, and the page paths can be appended directly.
        const QString site = app.Backend().WebUrl().resolved(QUrl("web/site/")).toString();
        for (const Page& page : c.pages) {
            SCOPED_TRACE(page.label.toStdString());
            ASSERT_TRUE(app.TapNamed("MenuButton"));
            ASSERT_TRUE(app.TapText(page.label));
            app.Settle();
            // Guards back() on the next line. The list keeps the addresses of the earlier pages,
            // so a tap that opened nothing would leave the previous page last and fail the
            // comparison.
            ASSERT_FALSE(OpenedAddresses(app).empty());
            EXPECT_EQ(OpenedAddresses(app).back().toString(), site + page.path);
            EXPECT_FALSE(MenuOpen(app));
            EXPECT_EQ(StackSize(app), 1U) << "the page opens outside the app";
        }
    }
}

TEST(ShellAcceptanceJourney, TheNewsroomEntryShowsOnlyWhenTheNewsroomHasAnAddress) {
    for (const bool address : {true, false}) {
        SCOPED_TRACE(address);
        AppDriver app(WholeApp{});
        ASSERT_TRUE(app.WaitUntilNetworkQuiet());
        if (!address) {
            // The address is a single blank, not an empty string: text made only of blanks must
            // count as no address as well.
            app.Backend().Inject({.path = "news/newsroom", .status = 200, .body = R"({"NewsroomUrl": " "})"});
            app.Restart();
            ASSERT_TRUE(app.WaitUntilNetworkQuiet());
        }
        ASSERT_TRUE(app.TapNamed("MenuButton"));
        // These two entries prove that the menu is open and filled, so a missing "Newsroom" is not
        // just a menu that never appeared.
        EXPECT_TRUE(app.Shows("Flights"));
        EXPECT_TRUE(app.Shows("Security queues"));
        EXPECT_EQ(app.Shows("Newsroom"), address);
    }
}

TEST(ShellAcceptanceJourney, TheAccountEntryOffersTheLoginUntilTheTravellerHasLoggedIn) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    OpenAccount(app);
    EXPECT_TRUE(app.Shows("Log in"));
    EXPECT_FALSE(app.Shows("Personal details"));
    // Back to the home root, so that the account is opened from the same place before and after
    // the login.
    while (StackSize(app) > 1) {
        app.Back();
    }
    LogInAsDemo(app);
    while (StackSize(app) > 1) {
        app.Back();
    }
    OpenAccount(app);
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    EXPECT_TRUE(app.Shows("Personal details"));
    EXPECT_TRUE(app.Shows("Orders and vouchers"));
}

/// The app runs at 60 frames a second while something moves and drops to 20 when all is still; the
/// menu's slide announces that it moves until 1.1 s after it started.
TEST(ShellAcceptanceJourney, TheMenusSlideKeepsTheFastFrameRateForItsWholeLengthOnly) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    app.Settle();
    // Reads the rate the frame loop aims for at the moment of the call, not a measured one, so the
    // speed of the test machine has no influence.
    const auto rate = [&] { return app.GetApp().GetScene().Frames().TargetFrameRate(); };
    EXPECT_EQ(rate(), 20) << "a still screen";
    ASSERT_TRUE(app.TapNamedNow("MenuButton"));  // the tap lets go after 50 ms, and the slide starts
    app.Advance(950ms);
    EXPECT_EQ(rate(), 60) << "1.0 s into the slide";
    // The first step of 950 ms stays within the 1.1 s of the slide. With this one 1.2 s have
    // passed, which is beyond its end.
    app.Advance(250ms);
    EXPECT_EQ(rate(), 20) << "1.25 s: the slide has ended and nothing else moves";
    // The rate fell although the menu is still open: it follows the movement, not the menu's being
    // visible.
    EXPECT_TRUE(MenuOpen(app));
}

/// Translations fetched from the backend replace the built-in texts of the loaded language when
/// they are newer; a set for the other language changes nothing on screen.
TEST(ShellAcceptanceJourney, ANewerTranslationFromTheBackendRenamesTheMenusEntries) {
    struct Case {
        const char* language;
        bool renamed;
    };
    // The app runs in English in both rounds, and only the language of the delivered set changes.
    // The Finnish set must leave the English entry as it was.
    for (const Case& c : {Case{"en", true}, Case{"fi", false}}) {
        SCOPED_TRACE(c.language);
        AppDriver app(WholeApp{});
        ASSERT_TRUE(app.WaitUntilNetworkQuiet());
        // "Data" is a string that itself holds JSON, so its inner quotes stay escaped even inside
        // the raw literal. The high version makes the set newer than the built-in texts, without
        // which it would not replace them.
        app.Backend().Inject(
            {.path = "localization/strings",
             .status = 200,
             .body = std::string(R"([{"LanguageCode": ")") + c.language +
                     R"(", "Version": 100000, "Data": "{\"Flights.Title\": \"Departures and arrivals\"}"}])"});
        app.Restart();
        ASSERT_TRUE(app.WaitUntilNetworkQuiet());
        ASSERT_TRUE(app.TapNamed("MenuButton"));
        EXPECT_EQ(app.Shows("Departures and arrivals"), c.renamed);
        // Checked together with the new title, so that the entry is renamed and not shown a second
        // time beside the old one.
        EXPECT_EQ(app.Shows("Flights"), !c.renamed);
        EXPECT_TRUE(app.Shows("Security queues")) << "keys the set leaves out keep their texts";
    }
}

}  // namespace
}  // namespace varnholm
