/*
 * Checks the welcome screen of a first run and what Back does around it, with a plain home
 * presenter registered in place of the real one. The first test walks from the welcome to home and
 * its menu; the second keeps the backend failing until a flag is flipped. Both count the app's
 * moves to the background through a replaced service.
 */
#include "shell/navigation/FirstRunSignupLoginPresenter.h"
#include "shell/navigation/ViewManager.h"
#include "tests/journeys/support/JourneyHomePresenter.h"
#include "tests/support/AppDriver.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using namespace std::chrono_literals;
using testing::AppDriver;

App::Options FirstRunOptions(int& backgrounded) {
    App::Options options;
    options.language = "en";
    // The callback refers to the caller's counter, so each test declares the counter before the
    // app, which is then destroyed first.
    options.services.moveTaskToBack = [&backgrounded] { ++backgrounded; };
    testing::RegisterJourneyHome(options);
    return options;
}

TEST(FirstRunJourney, WelcomesTheTravellerAndShowsTheMenu) {
    int backgrounded = 0;
    AppDriver app(FirstRunOptions(backgrounded));
    EXPECT_TRUE(app.Shows("Welcome to Varnholm Airport"));
    EXPECT_TRUE(app.Shows("Visit our website"));
    EXPECT_TRUE(app.Shows("Continue to the app"));
    // The welcome is the only presenter on the stack; home is not waiting beneath it.
    EXPECT_EQ(app.GetApp().Navigation().PresenterStack().size(), 1u);
    ASSERT_TRUE(app.TapText("Continue to the app"));
    EXPECT_TRUE(app.Shows("Home stand-in"));
    EXPECT_FALSE(app.Shows("Welcome to Varnholm Airport"));
    ASSERT_TRUE(app.TapNamed("MenuButton"));
    EXPECT_TRUE(app.Shows("Flights"));
    EXPECT_TRUE(app.Shows("Security queues"));
    EXPECT_FALSE(app.Shows("Newsroom"));
    app.Back();  // closes the menu only
    EXPECT_TRUE(app.Shows("Home stand-in"));
    EXPECT_EQ(backgrounded, 0);
    app.Back();  // home alone: to the background
    EXPECT_EQ(backgrounded, 1);
}

TEST(FirstRunJourney, BackWaitsInTheBackgroundUntilTheBackendAnswersThenContinues) {
    int backgrounded = 0;
    App::Options options = FirstRunOptions(backgrounded);
    auto answered = std::make_shared<bool>(false);
    int requests = 0;
    options.services.newsroomConfig = [answered, &requests] {
        ++requests;
        return rx::Observable<std::shared_ptr<NewsroomConfiguration>>::Create(
            [answered](rx::Emitter<std::shared_ptr<NewsroomConfiguration>> emitter) {
                // The flag is read when this lambda runs, not when the service is called, so a
                // retry sees the new value.
                if (*answered) {
                    emitter.OnNext(std::make_shared<NewsroomConfiguration>());
                    emitter.OnCompleted();
                } else {
                    emitter.OnError(std::make_exception_ptr(std::runtime_error("offline")));
                }
                return rx::Disposable();
            });
    };
    AppDriver app(options);
    EXPECT_FALSE(app.Shows("Continue to the app"));
    app.Back();
    EXPECT_EQ(backgrounded, 1);
    // Taken before time moves, so the growth checked below comes from a retry made on the clock,
    // not from the start.
    const int before = requests;
    *answered = true;  // the connection comes back
    app.Advance(31s);
    EXPECT_GT(requests, before);
    EXPECT_TRUE(app.Shows("Continue to the app"));
    app.Back();
    // The count stays at 1: with the welcome shown, Back no longer sends the app to the
    // background.
    EXPECT_EQ(backgrounded, 1);  // Back is Back again
}

}  // namespace
}  // namespace varnholm
