/*
 * Drives the running app through `AppDriver` and checks what depends on the device and its window:
 * rotation rules, system bar states, canvas scale, and the tutorial carousel laid over the shell.
 * The first two tests read desktop device services, either those the whole app brings or a local
 * instance handed in through the options. The tutorial test relies on two helpers, one that
 * instantiates the template and wires its storage to a JSON object, and one that finds the lit
 * page dot. That JSON object outlives the app restart, which lets the second opening see the
 * completion saved by the first.
 */
#include "app/BackendServices.h"
#include "app/device/TutorialCarouselController.h"
#include "platform/device/desktop/DesktopDeviceServices.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/Toggle.h"
#include "shell/chrome/TitleBar.h"
#include "shell/navigation/ShellController.h"
#include "shell/navigation/ViewManager.h"
#include "tests/journeys/support/JourneyHomePresenter.h"
#include "tests/support/AppDriver.h"

#include <gtest/gtest.h>

#include <QJsonObject>

namespace varnholm {
namespace {

using namespace std::chrono_literals;
using testing::AppDriver;
using testing::WholeApp;

TEST(ShellDeviceJourney, TheWholeAppAppliesEachScreensRotationRulesAndAsksForItsSystemBars) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    // The cast has no runtime check, so it holds only while the whole app runs on the desktop
    // implementation.
    auto& desktop = static_cast<device::DesktopDeviceServices&>(app.Services().Device());
    EXPECT_TRUE(desktop.ScreenOrientation().AutoRotating());
    EXPECT_TRUE(desktop.ScreenOrientation().Allowed().portrait);
    EXPECT_EQ(desktop.SystemBars().StatusBarState(), device::SystemBarState::Translucent);
    EXPECT_EQ(desktop.SystemBars().NavigationBarState(), device::SystemBarState::Visible);
    // A desktop window has no status strip: the bar is its 56 units alone.
    const TitleBar& bar = *app.GetApp().Shell().titleBar;
    EXPECT_DOUBLE_EQ(bar.StatusBarHeight(), 0);
    EXPECT_DOUBLE_EQ(bar.Object()->SizeDelta().y(), 56);

    // Every new screen has its rules applied again, a moment after it became current.
    const int applied = desktop.ScreenOrientation().RulesApplied();
    ASSERT_TRUE(app.TapNamed("MenuButton"));
    ASSERT_TRUE(app.TapText("Flights"));
    // Five milliseconds cover that moment. The exact count then fails both when the rules were
    // skipped and when one navigation applied them twice.
    app.Advance(5ms);
    EXPECT_EQ(desktop.ScreenOrientation().RulesApplied(), applied + 1);
}

TEST(ShellDeviceJourney, TheShellScalesANarrowScreenByWidthAndATabletByHeight) {
    struct Case {
        QSize window;
        double scale;
        QSizeF canvas;
    };
    // The phone case scales by 360 / 375 = 0.96, so its canvas is 375 wide and 780 / 0.96 = 812.5
    // high. The tablet case scales by 1024 / 667, about 1.535, so its canvas is 667 high and 768 *
    // 667 / 1024 = 500.25 wide.
    for (const Case& c :
         {Case{{360, 780}, 360 / 375.0, {375, 812.5}}, Case{{768, 1024}, 1024 / 667.0, {500.25, 667}}}) {
        SCOPED_TRACE(c.window.width());
        // The options carry a plain pointer to this object. Declared before the driver, it is
        // destroyed after it and stays valid for the app's whole life.
        device::DesktopDeviceServices desktop{device::DeviceOptions{.useTheSystem = false}};
        App::Options options;
        options.language = "en";
        options.windowSize = c.window;
        options.services.device = &desktop;
        options.services.isFirstRun = [] { return false; };
        testing::RegisterJourneyHome(options);
        AppDriver app(options);
        ASSERT_TRUE(app.Shows("Home stand-in"));
        const scene::Scene& canvas = app.GetApp().GetScene();
        EXPECT_DOUBLE_EQ(canvas.ScaleFactor(), c.scale);
        // The canvas size may differ by up to 0.01 units, while the scale must match to within a
        // few units in the last place of a double.
        EXPECT_NEAR(canvas.CanvasSize().width(), c.canvas.width(), 0.01);
        EXPECT_NEAR(canvas.CanvasSize().height(), c.canvas.height(), 0.01);
        // The status strip, insets and keyboard lift measure with the scale the canvas really has.
        EXPECT_DOUBLE_EQ(app.GetApp().Navigation().ScaleFactor(), c.scale);
    }
}

/// The tutorial's template over the shell, remembering its completion in `data`.
TutorialCarouselController* OpenTutorial(AppDriver& app, QJsonObject& data, int& completions,
                                         rx::CompositeDisposable& life) {
    // The storage callbacks and the subscription capture `data` and `completions` by reference, so
    // both must stay alive for as long as the tutorial can call back. `life` ends the subscription
    // but not the storage callbacks.
    App& running = app.GetApp();
    scene::SceneObject* view = running.GetScene().GetTemplates().Instantiate(
        QStringLiteral("controls/TutorialCarousel"), running.Shell().overlayHost);
    // A failed instantiation and a template without the controller both end as a null result,
    // which the callers assert on before going further.
    auto* tutorial = view ? view->GetComponent<TutorialCarouselController>() : nullptr;
    if (tutorial) {
        // A missing key yields `nullopt`, not a default JSON value, so the tutorial can tell
        // "never stored" from a stored false.
        tutorial->Init({.get = [&data](const QString& key) -> std::optional<QJsonValue> {
                            return data.contains(key) ? std::optional(data.value(key)) : std::nullopt;
                        },
                        .set = [&data](const QString& key, const QJsonValue& value) { data.insert(key, value); }});
        // Subscribed right after `Init` and before the first settle, so a completion raised during
        // settling would be counted too.
        tutorial->onTutorialCarouselComplete().Subscribe(life, [&completions](const rx::Unit&) { ++completions; });
    }
    app.Settle();
    return tutorial;
}

/// The index of the tutorial's one lit page dot, or -1 unless exactly one is lit.
int LitDot(const TutorialCarouselController& tutorial) {
    // Each toggle below the tutorial is taken for a page dot, and its position in this list for
    // the page number. Another toggle in the template would shift the index or count as a second
    // lit dot.
    const QList<widgets::Toggle*> dots = tutorial.Object()->GetComponentsInChildren<widgets::Toggle>(true);
    int lit = -1;
    for (int i = 0; i < dots.size(); ++i) {
        if (dots[i]->IsOn()) {
            // With dots on, off, on, `lit` becomes 0 and the third dot then returns -1. Two lit
            // dots therefore fail a comparison with a page index just as no lit dot does.
            if (lit >= 0) {
                return -1;
            }
            lit = i;
        }
    }
    return lit;
}

TEST(ShellDeviceJourney, TheTutorialStepsThroughItsPagesOnceAndAfterwardsGoesStraightOn) {
    App::Options options;
    options.language = "en";
    options.services.isFirstRun = [] { return false; };
    testing::RegisterJourneyHome(options);
    AppDriver app(options);
    QJsonObject data;
    int completions = 0;
    rx::CompositeDisposable life;
    TutorialCarouselController* tutorial = OpenTutorial(app, data, completions, life);
    ASSERT_TRUE(tutorial);
    EXPECT_TRUE(app.Shows("Follow your flight"));
    EXPECT_EQ(LitDot(*tutorial), 0);
    ASSERT_TRUE(app.TapText("Next"));
    app.Settle();
    EXPECT_TRUE(app.Shows("Know the queue"));
    EXPECT_EQ(LitDot(*tutorial), 1);
    // A swipe back and forth moves the dot with the page.
    app.Swipe("Pages", {150, 0});
    app.Settle();
    EXPECT_TRUE(app.Shows("Follow your flight"));
    EXPECT_EQ(LitDot(*tutorial), 0);
    // A negative x distance goes one page forward and a positive one goes back, so this returns to
    // the second page.
    app.Swipe("Pages", {-150, 0});
    app.Settle();
    EXPECT_EQ(LitDot(*tutorial), 1);
    ASSERT_TRUE(app.TapText("Next"));
    app.Settle();
    EXPECT_TRUE(app.Shows("Ready at the gate"));
    EXPECT_EQ(LitDot(*tutorial), 2);
    ASSERT_TRUE(app.TapText("Let’s go"));
    app.Settle();
    EXPECT_EQ(completions, 1);
    // The flag is written through the `set` callback, so it lands in the local object and not in
    // storage owned by the app.
    EXPECT_TRUE(data.value("TutorialCompleted").toBool());

    // Once completed, the first page already offers to go on, and a tap finishes at once.
    life.Clear();
    // The first subscription is dropped before the restart. `Clear` leaves the container usable,
    // so the second opening can subscribe through it, whereas `Dispose` would end it for good.
    app.Restart();
    // Reset so that the final count of 1 belongs to the second run alone.
    completions = 0;
    ASSERT_TRUE(OpenTutorial(app, data, completions, life));
    EXPECT_TRUE(app.Shows("Follow your flight"));
    ASSERT_TRUE(app.TapText("Let’s go"));
    EXPECT_EQ(completions, 1);
    life.Dispose();
}

}  // namespace
}  // namespace varnholm
