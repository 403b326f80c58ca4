#include "shell/navigation/FirstRunSignupLoginPresenter.h"
#include "shell/navigation/ShellController.h"
#include "shell/navigation/ViewManager.h"
#include "tests/journeys/support/JourneyHomePresenter.h"
#include "tests/support/AppDriver.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using testing::AppDriver;

TEST(ShellJourney, TheFirstRunIsClearedOnceAndTheNextStartOpensHome) {
    App::Options options;
    options.language = "en";
    testing::RegisterJourneyHome(options);
    // Both callbacks share this flag and it lives outside the app, so it survives `Restart` the
    // way a stored setting would.
    auto firstRun = std::make_shared<bool>(true);
    options.services.isFirstRun = [firstRun] { return *firstRun; };
    options.services.clearFirstRun = [firstRun] { *firstRun = false; };
    AppDriver app(options);
    EXPECT_TRUE(app.Shows("Welcome to Varnholm Airport"));
    // Nothing has been tapped yet: showing the welcome is enough to clear the flag, and the next
    // start goes to home even if the user never continued.
    EXPECT_FALSE(*firstRun);
    app.Restart();
    EXPECT_FALSE(app.Shows("Welcome to Varnholm Airport"));
    EXPECT_TRUE(app.Shows("Home stand-in"));
}

TEST(ShellJourney, ARemoteTranslationArrivingWhileTheMenuIsOpenRenamesItsEntries) {
    App::Options options;
    options.language = "en";
    testing::RegisterJourneyHome(options);
    options.services.isFirstRun = [] { return false; };
    // A `Subject` keeps no past values for late subscribers. The app must be subscribed before
    // `OnNext`, and the test can choose the moment when the menu is already open.
    auto repository = std::make_shared<rx::Subject<std::vector<std::shared_ptr<const LocalizedStringData>>>>();
    options.services.translationUpdates = repository->AsObservable();
    AppDriver app(options);
    ASSERT_TRUE(app.TapNamed("MenuButton"));
    EXPECT_TRUE(app.Shows("Flights"));
    auto set = std::make_shared<LocalizedStringData>();
    set->LanguageCode = SupportedAppLanguage::English;
    set->Version = 2;
    // The payload is JSON text mapping translation keys to strings. Only this one key is sent, and
    // the menu entry that shows it changes from "Flights" to the new text.
    set->Data = QStringLiteral(R"({"Flights.Title":"Departures and arrivals"})");
    repository->OnNext({set});
    app.Settle();
    EXPECT_TRUE(app.Shows("Departures and arrivals"));
    EXPECT_FALSE(app.Shows("Flights"));
    ASSERT_TRUE(app.TapText("Departures and arrivals"));  // the entry closes the menu
    EXPECT_FALSE(app.GetApp().Shell().sideMenu->IsVisible());
}

TEST(ShellJourney, ContinuingFromTheFirstRunScreenOverHomeRevealsHome) {
    App::Options options;
    options.language = "en";
    testing::RegisterJourneyHome(options);
    options.services.isFirstRun = [] { return false; };
    AppDriver app(options);
    EXPECT_FALSE(app.Shows("\ue5c4"));  // the home root shows the menu button, not back
    // The start was not a first run, so the welcome is pushed by hand on top of home.
    app.GetApp().Navigation().AddContentPresenter<FirstRunSignupLoginPresenter>(false);
    app.Settle();
    EXPECT_TRUE(app.Shows("Welcome to Varnholm Airport"));
    ASSERT_TRUE(app.TapText("Continue to the app"));
    EXPECT_TRUE(app.Shows("Home stand-in"));
    // A single presenter means the welcome was removed. A second home laid over it would show the
    // same text but leave more on the stack.
    EXPECT_EQ(app.GetApp().Navigation().PresenterStack().size(), 1u);
}

}  // namespace
}  // namespace varnholm

namespace varnholm {
namespace {

TEST(ShellJourney, AViewModelScreenShowsBackAndIsDestroyedOnceBackRevealsHome) {
    App::Options options;
    options.language = "en";
    testing::RegisterJourneyHome(options);
    options.services.isFirstRun = [] { return false; };
    // Filled by reference from the running app, so it is declared before the driver and destroyed
    // after it.
    QStringList views;
    options.services.screenView = [&views](const QString& name) { views << name; };
    AppDriver app(options);
    app.GetApp().Navigation().AddContentPresenter(std::make_shared<testing::JourneyDetailsVM>());
    app.Settle();
    EXPECT_TRUE(app.Shows("Details stand-in"));
    EXPECT_TRUE(app.Shows("Flights"));  // its title
    ASSERT_TRUE(app.TapNamed("BackButton"));
    EXPECT_TRUE(app.Shows("Home stand-in"));
    EXPECT_FALSE(app.Shows("Details stand-in"));
    // The text being gone could also mean a hidden screen; the count of live presenters shows that
    // it was really destroyed.
    EXPECT_EQ(testing::JourneyDetailsPresenter::alive, 0);
    // Home is reported a second time when Back reveals it, not only when it is first opened.
    EXPECT_EQ(views, (QStringList{"Home", "Journey details", "Home"}));
}

}  // namespace
}  // namespace varnholm

#include "shell/chrome/ActionBar.h"

namespace varnholm {
namespace {

TEST(ShellJourney, AnActionBarSelectsTheTappedItemOnce) {
    App::Options options;
    options.language = "en";
    testing::RegisterJourneyHome(options);
    options.services.isFirstRun = [] { return false; };
    AppDriver app(options);
    scene::SceneObject* page = app.GetApp().Shell().contentArea;
    ActionBar* bar = ActionBar::AddTopBar(page, QColor(12, 38, 69), QColor(0, 116, 242));
    ASSERT_NE(bar, nullptr);
    int flights = 0;
    auto a = bar->AddActionBarItemAsObservable("flights", "Flights.Title", false, "").Subscribe([&](const rx::Unit&) {
        ++flights;
    });
    // The empty handler is enough, since this item is only there for the selection to move to.
    auto b = bar->AddActionBarItemAsObservable("map", "Map.Title", false, "").Subscribe([](const rx::Unit&) {});
    // With two items the valid indexes are 0 and 1, so `Count()` is 2, the first one past the end.
    // The null selection below also shows that adding items selects none of them.
    bar->Select(bar->Count());  // out of range: nothing
    EXPECT_EQ(bar->Selected(), nullptr);
    app.Settle();
    ASSERT_TRUE(app.TapText("Flights"));
    EXPECT_EQ(flights, 1);
    ASSERT_NE(bar->Selected(), nullptr);
    EXPECT_EQ(bar->Selected()->Id(), "flights");
    ASSERT_TRUE(app.TapText("Airport map"));
    EXPECT_EQ(bar->Selected()->Id(), "map");
    // Clearing removes the items even while one of them is selected.
    bar->Clear();
    EXPECT_EQ(bar->Count(), 0);
}

}  // namespace
}  // namespace varnholm

#include "platform/rx/Subject.h"
#include "shell/chrome/TitleBar.h"

#include <QTimeZone>

namespace varnholm {
namespace {

using namespace std::chrono_literals;

TEST(ShellJourney, TitleBarCountsUnreadNewsInUtcAndFollowsTheCart) {
    App::Options options;
    options.language = "en";
    testing::RegisterJourneyHome(options);
    options.services.isFirstRun = [] { return false; };
    const QDateTime read(QDate(2026, 6, 15), QTime(8, 0), QTimeZone::utc());
    // Shared by the getter and the setter, so a read time the app stores is the one it gets back
    // on its next query.
    auto newsRead = std::make_shared<QDateTime>(read);
    options.services.newsRead = [newsRead] { return *newsRead; };
    options.services.setNewsRead = [newsRead](const QDateTime& when) { *newsRead = when; };
    options.services.serverUtcNow = [] { return QDateTime(QDate(2026, 6, 15), QTime(9, 0), QTimeZone::utc()); };
    int polls = 0;
    options.services.crisisNews = [&polls, read] {
        ++polls;
        // The posts start at 07:00, 08:10 and 08:20 UTC. Against a read time of 08:00 and a server
        // clock of 09:00, the last two are unread, hence the expected count of 2.
        std::vector<NewsPost> posts(3);
        posts[0].StartDate = read.addSecs(-3600);  // read already; later than the read time in airport time
        posts[1].StartDate = read.addSecs(600);
        posts[2].StartDate = read.addSecs(1200);
        return rx::Observable<std::vector<NewsPost>>::Create([posts](rx::Emitter<std::vector<NewsPost>> emitter) {
            emitter.OnNext(posts);
            emitter.OnCompleted();
            return rx::Disposable();
        });
    };
    // A `BehaviorSubject` hands its current value to a new subscriber, so the bar learns of the 2
    // cart items without a further push.
    auto cart = std::make_shared<rx::BehaviorSubject<int>>(2);
    options.services.cartCount = cart->AsObservable();
    AppDriver app(options);
    TitleBar& bar = *app.GetApp().Shell().titleBar;
    EXPECT_EQ(bar.UnreadNews(), 2);
    EXPECT_EQ(polls, 1);
    // The count must rise by exactly one in 65 s. Polling every 30 s would give two more calls and
    // fail.
    app.Advance(65s);
    EXPECT_EQ(polls, 2);
    EXPECT_TRUE(bar.cartBadge->IsSelfActive());
    cart->OnNext(0);
    // Checked without advancing time, so the badge has to follow the cart within the `OnNext` call
    // itself.
    EXPECT_FALSE(bar.cartBadge->IsSelfActive());

    // Two option changes inside the 0.35 s fade: the bar ends in the second state.
    auto hidden = std::make_shared<TitleBarOptions>();
    hidden->HideBackground = true;
    bar.UpdateState(hidden, true);
    // 100 ms leaves about 250 ms of the fade to run, so the second update arrives while the first
    // is still in progress.
    app.Advance(100ms);
    bar.UpdateState(std::make_shared<TitleBarOptions>(), true);
    app.Settle();
    EXPECT_EQ(bar.Visibility(), TitleBar::VisibilityStatus::SOLID);
    EXPECT_FALSE(bar.Transitioning());
}

}  // namespace
}  // namespace varnholm
