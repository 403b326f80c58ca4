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
    auto firstRun = std::make_shared<bool>(true);
    options.services.isFirstRun = [firstRun] { return *firstRun; };
    options.services.clearFirstRun = [firstRun] { *firstRun = false; };
    AppDriver app(options);
    EXPECT_TRUE(app.Shows("Welcome to Varnholm Airport"));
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
    auto repository = std::make_shared<rx::Subject<std::vector<std::shared_ptr<const LocalizedStringData>>>>();
    options.services.translationUpdates = repository->AsObservable();
    AppDriver app(options);
    ASSERT_TRUE(app.TapNamed("MenuButton"));
    EXPECT_TRUE(app.Shows("Flights"));
    auto set = std::make_shared<LocalizedStringData>();
    set->LanguageCode = SupportedAppLanguage::English;
    set->Version = 2;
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
    app.GetApp().Navigation().AddContentPresenter<FirstRunSignupLoginPresenter>(false);
    app.Settle();
    EXPECT_TRUE(app.Shows("Welcome to Varnholm Airport"));
    ASSERT_TRUE(app.TapText("Continue to the app"));
    EXPECT_TRUE(app.Shows("Home stand-in"));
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
    EXPECT_EQ(testing::JourneyDetailsPresenter::alive, 0);
    EXPECT_EQ(views, (QStringList{"Home", "Journey details", "Home"}));
}

}  // namespace
}  // namespace varnholm
