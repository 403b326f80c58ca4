/*
 * Puts the shell into awkward situations and checks that it recovers: a backend that fails while
 * the welcome screen waits, title bar markers destroyed during and after a fade, and a start
 * without network. The tests share `ShellOptions` for their basic setup and then replace the
 * services they want to disturb before building the driver. App time is moved by hand with
 * `Advance`, so a test can stop in the middle of a fade or pass a delay at a chosen point.
 */
#include "platform/scene/SceneObject.h"
#include "shell/chrome/TitleBar.h"
#include "shell/localisation/LocalizationManager.h"
#include "shell/navigation/FirstRunSignupLoginPresenter.h"
#include "shell/navigation/ShellController.h"
#include "shell/navigation/ViewManager.h"
#include "tests/journeys/support/JourneyHomePresenter.h"
#include "tests/support/AppDriver.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using namespace std::chrono_literals;
using testing::AppDriver;

// Builds a bare scene object whose only setup is its parent. The title bar tests use such objects
// as alpha thresholds and end them with `Destroy`.
scene::SceneObject* Marker(scene::SceneObject* parent) {
    auto* marker = new scene::SceneObject();
    marker->SetParent(parent);
    return marker;
}

// The counter is captured by reference, so it has to outlive the app; the tests declare it before
// the driver. First-run behaviour is left unset here, and a test that wants to start on home
// overrides `isFirstRun`.
App::Options ShellOptions(int& backgrounded) {
    App::Options options;
    options.language = "en";
    options.services.moveTaskToBack = [&backgrounded] { ++backgrounded; };
    testing::RegisterJourneyHome(options);
    return options;
}

TEST(ShellFaultsJourney, TheFirstRunScreensBackOverrideEndsWhenItLeavesTheStackStillWaiting) {
    int backgrounded = 0;
    App::Options options = ShellOptions(backgrounded);
    // The factory reports an error to each subscriber and never a value, so no retry can succeed
    // and the welcome screen stays waiting.
    options.services.newsroomConfig = [] {
        return rx::Observable<std::shared_ptr<NewsroomConfiguration>>::Create(
            [](rx::Emitter<std::shared_ptr<NewsroomConfiguration>> emitter) {
                emitter.OnError(std::make_exception_ptr(std::runtime_error("offline")));
                return rx::Disposable();
            });
    };
    AppDriver app(options);
    ASSERT_TRUE(app.Shows("Welcome to Varnholm Airport"));
    ViewManager& navigation = app.GetApp().Navigation();
    EXPECT_TRUE(navigation.HasBackNavigationOverrides());

    // Home becomes the root while the welcome still waits for the backend: its hold on Back ends.
    navigation.ShowHomeAsRoot();
    app.Settle();
    EXPECT_FALSE(navigation.HasBackNavigationOverrides());
    // A second screen gives Back something to close. Landing on home with the counter still at 0
    // shows that Back popped this screen and did not send the app to the background.
    navigation.AddContentPresenter(std::make_shared<testing::JourneyDetailsVM>());
    app.Settle();
    ASSERT_TRUE(app.Shows("Details stand-in"));
    app.Back();
    app.Settle();
    EXPECT_TRUE(app.Shows("Home stand-in"));
    EXPECT_EQ(backgrounded, 0);
    app.Advance(31s);  // its retries ended with it
    EXPECT_FALSE(navigation.HasBackNavigationOverrides());
}

TEST(ShellFaultsJourney, AFadingBarThatLosesItsMarkersMidChangeEndsSolidAndNeverReadsThem) {
    int backgrounded = 0;
    App::Options options = ShellOptions(backgrounded);
    options.services.isFirstRun = [] { return false; };
    AppDriver app(options);
    TitleBar& bar = *app.GetApp().Shell().titleBar;
    scene::SceneObject* content = app.GetApp().Shell().contentArea;
    auto* zero = Marker(content);
    auto* full = Marker(content);

    auto fading = std::make_shared<TitleBarOptions>();
    fading->VariableAlpha = true;
    fading->ZeroAlphaThreshold = zero;
    fading->FullAlphaThreshold = full;
    bar.UpdateState(fading, true);
    // Stops inside the fade, which the next check confirms, so the following update really
    // interrupts a running change.
    app.Advance(100ms);
    EXPECT_TRUE(bar.Transitioning());
    bar.UpdateState(std::make_shared<TitleBarOptions>(), true);  // within the fade: the first ends at once
    // The markers go before the app settles, so the rest of the change to the solid state runs
    // without them. A fade that still read its old thresholds would touch destroyed objects here.
    zero->Destroy();
    full->Destroy();
    app.Settle();
    EXPECT_EQ(bar.Visibility(), TitleBar::VisibilityStatus::SOLID);
    EXPECT_FALSE(bar.Transitioning());
    EXPECT_DOUBLE_EQ(bar.backgroundGraphic->Color().alphaF(), 1.0);

    // A fading bar whose markers go away keeps its alpha instead of reading them.
    auto* zero2 = Marker(content);
    auto* full2 = Marker(content);
    // The same options object is used again, and it still points at the destroyed markers. Both
    // thresholds must be replaced before it goes back to the bar.
    fading->ZeroAlphaThreshold = zero2;
    fading->FullAlphaThreshold = full2;
    bar.UpdateState(fading, true);
    app.Settle();
    EXPECT_EQ(bar.Visibility(), TitleBar::VisibilityStatus::VARIABLE);
    // Sampled after settling, so it is the resting alpha. The test compares against this value
    // rather than a fixed number, because the alpha depends on where the markers lie.
    const double alpha = bar.backgroundGraphic->Color().alphaF();
    zero2->Destroy();
    full2->Destroy();
    app.Advance(200ms);
    EXPECT_DOUBLE_EQ(bar.backgroundGraphic->Color().alphaF(), alpha);
}

TEST(ShellFaultsJourney, AnOfflineStartShowsTheNoConnectionNoticeOnceAfterTwoSeconds) {
    int backgrounded = 0;
    App::Options options = ShellOptions(backgrounded);
    options.services.isFirstRun = [] { return false; };
    options.services.hasNetwork = [] { return false; };
    AppDriver app(options);
    // Looked up by key, so the test follows the wording of the translation.
    const QString notice = app.GetApp().Localization().Text(QStringLiteral("ViewManager.NoConnectionWarning"));
    // The notice is due after 2 s; the extra 100 ms keeps the check clear of the boundary.
    app.Advance(2100ms);
    app.Settle();
    ASSERT_TRUE(app.Shows(notice));
    ASSERT_TRUE(app.TapText("OK"));
    app.Settle();
    EXPECT_FALSE(app.Shows(notice));
    // The network is still down and five times the original delay passes, so a repeating notice
    // would have come back by now.
    app.Advance(10s);
    EXPECT_FALSE(app.Shows(notice));
}

}  // namespace
}  // namespace varnholm
