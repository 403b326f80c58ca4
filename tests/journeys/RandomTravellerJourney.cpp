#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/web/WebView.h"
#include "shell/navigation/ViewManager.h"
#include "tests/support/AppDriver.h"
#include "tests/support/ReplyDamage.h"
#include "travel/map/MapPresenter.h"

#include <QQuickWindow>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace varnholm {
namespace {

using namespace std::chrono_literals;
using testing::AppDriver;
using testing::WholeApp;

/// A number from the environment, for the long runs that a developer starts by hand.
int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

/// A traveller who does anything at all, in any order, while the sandbox misbehaves.
class RandomTraveller {
public:
    RandomTraveller(AppDriver& app, std::uint32_t seed) : app_(app), random_(seed) {}

    void Step() {
        const int roll = Between(0, 99);
        if (roll < 36) {
            TapSomething();
        } else if (roll < 44) {
            app_.Type(SomeText());
        } else if (roll < 52) {
            DragSomewhere();
        } else if (roll < 62) {
            BackWhileMoving();
        } else if (roll < 66) {
            app_.Resize(SomeSize());
        } else if (roll < 80) {
            app_.Advance(std::chrono::milliseconds(Between(50, 45000)));
        } else if (roll < 84) {
            LetRepliesArrive();
        } else if (roll < 95) {
            Misbehave();
        } else if (roll < 98) {
            app_.Backend().ClearInjections();
        } else {
            app_.Restart();
        }
    }

    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

private:
    void TapSomething() {
        const std::vector<QPointF> points = app_.TapPoints();
        if (!points.empty()) {
            app_.TapAt(points[std::size_t(Between(0, int(points.size()) - 1))]);
        }
        app_.Advance(std::chrono::milliseconds(Between(0, 600)));
    }

    QString SomeText() {
        static const QStringList texts = {
            "AY123", "Hel", "ääkkösiä öö", "demo@varnholm.example", "1234", " ", "<b>x</b>", "%s{0}", QString(300, 'w'),
        };
        return texts[Between(0, int(texts.size()) - 1)];
    }

    void DragSomewhere() {
        const QQuickWindow& window = app_.GetApp().Window();
        const QPointF from(Between(0, window.width() - 1), Between(0, window.height() - 1));
        const QPointF to(Between(0, window.width() - 1), Between(0, window.height() - 1));
        app_.Drag(from, to - from);
        app_.Advance(std::chrono::milliseconds(Between(0, 400)));
    }

    void BackWhileMoving() {
        QTest::keyClick(&app_.GetApp().Window(), Qt::Key_Escape);
        app_.Advance(std::chrono::milliseconds(Between(0, 300)));
    }

    QSize SomeSize() {
        static const QSize sizes[] = {{375, 667}, {412, 915}, {768, 1024}, {667, 375}, {320, 480}};
        return sizes[Between(0, 4)];
    }

    void LetRepliesArrive() {
        for (int look = 0; look < 20; ++look) {
            app_.Advance(50ms);
            QThread::msleep(5);
        }
    }

    void Misbehave() {
        sandbox::Injection injection;
        injection.path = "*";
        injection.times = Between(1, 4);
        switch (Between(0, 5)) {
        case 0: injection.status = std::array{400, 401, 404, 500, 503}[std::size_t(Between(0, 4))]; break;
        case 1: injection.drop = true; break;
        case 2: injection.delay = std::chrono::milliseconds(Between(100, 1500)); break;
        default: injection.damage = testing::RandomDamage(std::uint32_t(Between(0, 1 << 30))); break;
        }
        app_.Backend().Inject(injection);
    }

    AppDriver& app_;
    std::mt19937 random_;
};

/// Once the backend is sound again, Back and waiting lead out of wherever the traveller ended.
/// Texts of the app, or the map's web page, which fills the screen with none of the app's own.
bool ShowsSomething(AppDriver& app) {
    auto* map = app.GetApp().Navigation().GetPresenter<MapPresenter>();
    const bool mapOnTop = map && app.GetApp().Navigation().TopPresenterOnStack() == map;
    return !app.VisibleTexts().isEmpty() || (mapOnTop && map->WebView() && map->WebView()->IsVisible());
}

void ExpectARecoverableScreen(AppDriver& app) {
    app.Backend().ClearInjections();
    app.WaitUntilNetworkQuiet();
    for (int press = 0; press < 12; ++press) {
        app.Back();
        app.Advance(500ms);
    }
    app.WaitUntilNetworkQuiet();
    EXPECT_FALSE(app.VisibleTexts().isEmpty()) << "the screen is blank";
    EXPECT_FALSE(app.TapPoints().empty()) << "nothing can be tapped";
}

// Named for the web pages it reaches (the map, the hand-offs), so that it runs with the web engine's
// sanitizer settings.
TEST(RandomTravellerJourney, AnythingInAnyOrderThroughScreensAndWebPagesLeavesAWorkingApp) {
    const int steps = FromEnvironment("VARNHOLM_TRAVELLER_STEPS", 150);
    const int fixedSeed = FromEnvironment("VARNHOLM_TRAVELLER_SEED", -1);
    const std::vector<std::uint32_t> seeds =
        fixedSeed >= 0 ? std::vector<std::uint32_t>{std::uint32_t(fixedSeed)} : std::vector<std::uint32_t>{1, 2, 3};
    for (const std::uint32_t seed : seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        AppDriver app(WholeApp{.firstRun = seed % 2 == 0});
        RandomTraveller traveller(app, seed);
        for (int step = 0; step < steps && !::testing::Test::HasFatalFailure(); ++step) {
            traveller.Step();
            if (step % 25 == 24) {
                app.Settle();
                EXPECT_TRUE(ShowsSomething(app)) << "blank screen at step " << step;
            }
        }
        ExpectARecoverableScreen(app);
    }
}

}  // namespace
}  // namespace varnholm
