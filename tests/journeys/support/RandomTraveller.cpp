/*
 * Plays a traveller who acts at random, then checks that the app can still be brought back to its
 * start. Begin brings the app to the chosen start, Step performs one weighted random action, and
 * ExpectARecoverableScreen removes the injected faults and presses Back until home or the
 * first-run screen shows. The random choices in Begin and the steps come from one seeded generator
 * through Between, so adding, removing or reordering a draw changes everything a given seed does
 * afterwards.
 */
#include "tests/journeys/support/RandomTraveller.h"

#include "shell/navigation/FirstRunSignupLoginPresenter.h"
#include "shell/navigation/ViewManager.h"
#include "tests/journeys/support/DemoLogin.h"
#include "tests/support/AppDriver.h"
#include "tests/support/ReplyDamage.h"
#include "tools/gallery/GalleryEntries.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace varnholm::testing {
namespace {

using namespace std::chrono_literals;

/// The gallery's screens a traveller may begin on. The forced update is left out: by design it
/// stays until the store has installed the new version, which no traveller can do here.
std::vector<const gallery::Entry*> StartingScreens() {
    // The pointers refer to the gallery's own entries, so they are good only while that collection
    // lives.
    std::vector<const gallery::Entry*> screens;
    for (const gallery::Entry& entry : gallery::Entries()) {
        if (entry.name != QLatin1String("UpdateDialog.Forced")) {
            screens.push_back(&entry);
        }
    }
    return screens;
}

/// The screen that Back and waiting should lead to: home, or the first-run screen before it, with
/// no menu or popup over it.
bool AtTheStart() {
    const auto navigation = ViewManager::Instance();
    if (!navigation || navigation->HasBackNavigationOverrides() || navigation->PresenterStack().size() > 1) {
        return false;
    }
    const ViewManager::Environment& environment = navigation->GetEnvironment();
    // The side-menu hook may be unset, and then the menu counts as closed.
    if (environment.sideMenuVisible && environment.sideMenuVisible()) {
        return false;
    }
    IPresenter* current = navigation->CurrentPresenter().Value().get();
    return current && (TypeOf(current) == navigation->HomePresenterType() ||
                       TypeOf(current) == &FirstRunSignupLoginPresenter::staticMetaObject);
}

/// Where the traveller is, for a failure's message.
std::string WhereNow() {
    // Repeats the checks of AtTheStart in words, so a failed check there shows up here as its
    // reason; keep the two in step.
    const auto navigation = ViewManager::Instance();
    if (!navigation) {
        return "no navigation";
    }
    IPresenter* current = navigation->CurrentPresenter().Value().get();
    std::string where = current ? TypeOf(current)->className() : "no screen";
    where += ", " + std::to_string(navigation->PresenterStack().size()) + " screens deep";
    if (navigation->HasBackNavigationOverrides()) {
        where += ", under a popup or another handler of Back";
    }
    const ViewManager::Environment& environment = navigation->GetEnvironment();
    if (environment.sideMenuVisible && environment.sideMenuVisible()) {
        where += ", with the side menu open";
    }
    return where;
}

}  // namespace

RandomTraveller::RandomTraveller(AppDriver& app, std::uint32_t seed) : app_(app), random_(seed) {}

// Takes the start from the seed itself, without a draw from the generator, so consecutive seeds
// cycle through the four starts: seed 6 gives 6 % 4 = 2, the first-run screen.
TravellerStart RandomTraveller::StartFor(std::uint32_t seed) {
    static constexpr std::array starts = {TravellerStart::HomeLoggedOut, TravellerStart::HomeLoggedIn,
                                          TravellerStart::FirstRun, TravellerStart::GalleryScreen};
    return starts[seed % starts.size()];
}

// Returns a description of the start. The logged-out and first-run cases only name it, so the app
// must already be there when this is called.
QString RandomTraveller::Begin(TravellerStart start) {
    switch (start) {
    case TravellerStart::HomeLoggedOut: return QStringLiteral("home, logged out");
    case TravellerStart::FirstRun: return QStringLiteral("the first-run screen");
    case TravellerStart::HomeLoggedIn: {
        // A failed login is recorded but does not stop the journey, which then goes on logged out.
        EXPECT_TRUE(LogInDemoTraveller(app_)) << "the demo traveller could not log in";
        app_.Settle();
        return QStringLiteral("home, logged in");
    }
    case TravellerStart::GalleryScreen: {
        const std::vector<const gallery::Entry*> screens = StartingScreens();
        const gallery::Entry& entry = *screens[std::size_t(Between(0, int(screens.size()) - 1))];
        entry.open(app_.GetApp());
        app_.Settle();
        return QStringLiteral("the gallery's %1").arg(entry.name);
    }
    }
    return {};
}

void RandomTraveller::Step() {
    // One roll decides the action, and the limits are running totals: a roll of 63 is not below 62
    // but is below 66, so it resizes. The shares are 36 tap, 8 type, 8 drag, 10 back, 4 resize, 14
    // wait, 4 replies, 11 misbehave, 3 clear faults and 2 restart; changing one limit also changes
    // its neighbour's share.
    const int roll = Between(0, 99);
    if (roll < 36) {
        TapSomething();
    } else if (roll < 44) {
        TypeSomething();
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

// Both ends are included and low must not exceed high, so a caller picking from a list passes size
// - 1 and must not have an empty list. The distribution's algorithm is left to the standard
// library, so a seed replays the same only with the same library.
int RandomTraveller::Between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
}

void RandomTraveller::TapSomething() {
    const std::vector<QPointF> points = app_.TapPoints();
    if (!points.empty()) {
        app_.TapAt(points[std::size_t(Between(0, int(points.size()) - 1))]);
    }
    // Time passes even when there was nothing to tap; the short range lets the next step begin
    // before an animation has ended.
    app_.Advance(std::chrono::milliseconds(Between(0, 600)));
}

void RandomTraveller::TypeSomething() {
    static const QStringList texts = {
        "AY123",      "Hel", "ääkkösiä öö",          "demo@varnholm.example", "1234", " ", "<b>x</b>", "%s{0}", "{1}{",
        "😀✈️", "-1",  "99999999999999999999", QString(300, 'w'),
    };
    // Kinds 0 to 6 type a text; 7, 8 and 9 pick a key by kind - 7, so 8 presses Return.
    const int kind = Between(0, 9);
    if (kind < 7) {
        app_.Type(texts[Between(0, int(texts.size()) - 1)]);
        return;
    }
    // Erasing, and the keyboard's own keys that end or leave a field.
    static constexpr std::array keys = {Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Tab};
    const Qt::Key key = keys[std::size_t(kind - 7)];
    for (int press = Between(1, 6); press > 0; --press) {
        QTest::keyClick(&app_.GetApp().Window(), key);
    }
    app_.Settle();
}

void RandomTraveller::DragSomewhere() {
    const QQuickWindow& window = app_.GetApp().Window();
    const QPointF from(Between(0, window.width() - 1), Between(0, window.height() - 1));
    const QPointF to(Between(0, window.width() - 1), Between(0, window.height() - 1));
    // Drag takes an offset, not an end point: from (100, 200) to (300, 150) passes (200, -50).
    app_.Drag(from, to - from);
    app_.Advance(std::chrono::milliseconds(Between(0, 400)));
}

void RandomTraveller::BackWhileMoving() {
    for (int press = Between(1, 3); press > 0; --press) {
        QTest::keyClick(&app_.GetApp().Window(), Qt::Key_Escape);
        // There is no settling between presses, so the next one can arrive while the last is still
        // being acted on.
        app_.Advance(std::chrono::milliseconds(Between(0, 300)));
    }
}

QSize RandomTraveller::SomeSize() {
    static constexpr std::array<QSize, 5> sizes = {QSize(375, 667), QSize(412, 915), QSize(768, 1024), QSize(667, 375),
                                                   QSize(320, 480)};
    return sizes[std::size_t(Between(0, int(sizes.size()) - 1))];
}

void RandomTraveller::LetRepliesArrive() {
    // Moves the app's clock on by one second in 20 looks, sleeping at least 100 ms of real time in
    // all, because replies need real time to arrive.
    for (int look = 0; look < 20; ++look) {
        app_.Advance(50ms);
        QThread::msleep(5);
    }
}

void RandomTraveller::Misbehave() {
    sandbox::Injection injection;
    injection.path = "*";
    injection.times = Between(1, 4);
    // Rolls 3, 4 and 5 all fall to the default, so half of the faults are damaged replies and the
    // other three kinds get a sixth each.
    switch (Between(0, 5)) {
    case 0: injection.status = std::array{400, 401, 404, 500, 503}[std::size_t(Between(0, 4))]; break;
    case 1: injection.drop = true; break;
    case 2: injection.delay = std::chrono::milliseconds(Between(100, 1500)); break;
    default: injection.damage = RandomDamage(std::uint32_t(Between(0, 1 << 30))); break;
    }
    app_.Backend().Inject(injection);
}

/// Whether a web page is on screen: its words are the page's, which the scene cannot read. The web
/// engine's items are walked too; see ShownTexts::ItemAt for why the type check is off.
__attribute__((no_sanitize("vptr"))) bool ShowsAWebPage(const QQuickItem& item) {
    // A hidden or nearly transparent item ends the walk for its whole subtree, since its children
    // are not seen either.
    if (!item.isVisible() || item.opacity() < 0.05) {
        return false;
    }
    if (QLatin1String(item.metaObject()->className()).contains(QLatin1String("WebEngine"))) {
        // A web engine item settles the answer by its size alone; its children are not looked at.
        return item.width() > 0 && item.height() > 0;
    }
    // A plain loop, so that the check for the web engine's own types stays off throughout.
    for (const QQuickItem* child : item.childItems()) {
        if (ShowsAWebPage(*child)) {
            return true;
        }
    }
    return false;
}

void ExpectSomethingShown(AppDriver& app) {
    app.Settle();
    EXPECT_TRUE(!app.VisibleTexts().isEmpty() || ShowsAWebPage(*app.GetApp().Window().contentItem()))
        << "the screen is blank on " << WhereNow();
}

void ExpectARecoverableScreen(AppDriver& app) {
    // The faults must go first, or the requests awaited next could still be dropped, delayed or
    // damaged.
    app.Backend().ClearInjections();
    EXPECT_TRUE(app.WaitUntilNetworkQuiet()) << "requests were still open long after the backend was sound";
    // The start is checked before each press, so an app already there gets no Back. Twelve
    // presses, each followed by half a second of app time, are the limit.
    for (int press = 0; press < 12 && !AtTheStart(); ++press) {
        app.Back();
        app.Advance(500ms);
    }
    // Going back can set off new requests, so the network is awaited again before the screen is
    // judged.
    EXPECT_TRUE(app.WaitUntilNetworkQuiet()) << "requests were still open on the way back";
    EXPECT_TRUE(AtTheStart()) << "Back does not lead home from " << WhereNow();
    ExpectSomethingShown(app);
    EXPECT_FALSE(app.TapPoints().empty()) << "nothing can be tapped";
}

}  // namespace varnholm::testing
