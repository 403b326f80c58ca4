#include "shell/chrome/SearchBar.h"
#include "shell/chrome/TitleBar.h"
#include "shell/navigation/ShellController.h"
#include "shell/navigation/ViewManager.h"
#include "tests/journeys/support/JourneyHomePresenter.h"
#include "tests/support/AppDriver.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using testing::AppDriver;

TEST(ShellSearchJourney, TheSearchFieldOpensFromTheBarPublishesEditsAndClosesWithItsScreen) {
    App::Options options;
    options.language = "en";
    testing::RegisterJourneyHome(options);
    options.services.isFirstRun = [] { return false; };
    AppDriver app(options);
    EXPECT_FALSE(app.Shows("\ue8b6"));  // the home stand-in asks for no search

    auto details = std::make_shared<testing::JourneyDetailsVM>();
    auto searchable = std::make_shared<TitleBarOptions>();
    searchable->TitleKey = QStringLiteral("Flights.Title");
    searchable->SearchBarOptions = SearchBarOptions{.showSearch = true, .placeholderTextKey = {}};
    details->options.SetValue(searchable);
    app.GetApp().Navigation().AddContentPresenter(details);
    app.Settle();

    SearchBar& field = *app.GetApp().Shell().titleBar->SearchBar();
    QStringList edits;
    auto watch = field.SearchStream().Subscribe([&edits](const QString& text) { edits << text; });
    EXPECT_FALSE(field.Active());
    EXPECT_FALSE(app.Shows("Search"));
    ASSERT_TRUE(app.TapNamed("SearchButton"));
    EXPECT_TRUE(field.Active());
    EXPECT_TRUE(app.Shows("Search"));  // the default placeholder
    app.Type("ga");
    EXPECT_EQ(field.SearchTerm(), "ga");
    EXPECT_EQ(edits, (QStringList{"g", "ga"}));

    ASSERT_TRUE(app.TapNamed("ClearSearch"));
    EXPECT_TRUE(field.Active());  // clearing keeps the field open
    EXPECT_EQ(field.SearchTerm(), "");
    app.Type("b1");

    // Back to home: the new screen does not inherit the query, and the stream hears the empty text.
    ASSERT_TRUE(app.TapNamed("BackButton"));
    app.Settle();
    EXPECT_FALSE(field.Active());
    EXPECT_EQ(field.SearchTerm(), "");
    EXPECT_EQ(edits, (QStringList{"g", "ga", "", "b", "b1", ""}));
    EXPECT_FALSE(app.Shows("\ue8b6"));
}

TEST(ShellSearchJourney, AScreenNamesItsOwnPlaceholderAndTheSearchButtonTogglesTheField) {
    App::Options options;
    options.language = "fi";
    testing::RegisterJourneyHome(options);
    options.services.isFirstRun = [] { return false; };
    AppDriver app(options);
    auto details = std::make_shared<testing::JourneyDetailsVM>();
    auto searchable = std::make_shared<TitleBarOptions>();
    searchable->SearchBarOptions = SearchBarOptions{
        .showSearch = true, .placeholderTextKey = QStringLiteral("Flights.Filter.SearchPlaceholderLong")};
    details->options.SetValue(searchable);
    app.GetApp().Navigation().AddContentPresenter(details);
    app.Settle();
    ASSERT_TRUE(app.TapNamed("SearchButton"));
    EXPECT_TRUE(app.Shows("Lento, kaupunki tai aika"));
    ASSERT_TRUE(app.TapNamed("SearchButton"));
    EXPECT_FALSE(app.GetApp().Shell().titleBar->SearchBar()->Active());
    EXPECT_FALSE(app.Shows("Lento, kaupunki tai aika"));
}

}  // namespace
}  // namespace varnholm
