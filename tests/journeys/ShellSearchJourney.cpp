/*
 * Checks the title bar's search field and the layout of its right-hand buttons. Each test gives a
 * details view model its own `TitleBarOptions` and pushes it over home, and the bar takes its
 * buttons and placeholder from the screen on top. The options are set before the push, so the bar
 * has them as soon as the screen becomes current. The field belongs to the bar and not to a
 * screen, which is why leaving a screen has to close and empty it.
 */
#include "platform/widgets/Button.h"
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
    // An empty placeholder key makes the field fall back to its default text, "Search".
    searchable->SearchBarOptions = SearchBarOptions{.showSearch = true, .placeholderTextKey = {}};
    details->options.SetValue(searchable);
    app.GetApp().Navigation().AddContentPresenter(details);
    app.Settle();

    SearchBar& field = *app.GetApp().Shell().titleBar->SearchBar();
    QStringList edits;
    // Subscribed before the first edit, so the list holds the full sequence of published texts.
    auto watch = field.SearchStream().Subscribe([&edits](const QString& text) { edits << text; });
    EXPECT_FALSE(field.Active());
    EXPECT_FALSE(app.Shows("Search"));
    ASSERT_TRUE(app.TapNamed("SearchButton"));
    EXPECT_TRUE(field.Active());
    EXPECT_TRUE(app.Shows("Search"));  // the default placeholder
    app.Type("ga");
    EXPECT_EQ(field.SearchTerm(), "ga");
    // Typing arrives one character at a time and each step is published, so "ga" gives two entries
    // and not one.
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
    // Typing gives "g" and "ga", clearing gives the first empty text, typing again gives "b" and
    // "b1", and leaving the screen gives the last empty text.
    EXPECT_EQ(edits, (QStringList{"g", "ga", "", "b", "b1", ""}));
    EXPECT_FALSE(app.Shows("\ue8b6"));
}

TEST(ShellSearchJourney, AScreenNamesItsOwnPlaceholderAndTheSearchButtonTogglesTheField) {
    App::Options options;
    // Running in Finnish shows that the placeholder is a translation key resolved for the current
    // language, not text shown as it stands.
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
    // The same button closes the open field, and the placeholder goes with it.
    ASSERT_TRUE(app.TapNamed("SearchButton"));
    EXPECT_FALSE(app.GetApp().Shell().titleBar->SearchBar()->Active());
    EXPECT_FALSE(app.Shows("Lento, kaupunki tai aika"));
}

// The right-hand buttons stand against the bar's edge in a row, whichever of them a screen shows.
TEST(ShellSearchJourney, TheTitleBarsRightHandButtonsStandInARowFromItsEdge) {
    App::Options options;
    options.language = "en";
    testing::RegisterJourneyHome(options);
    options.services.isFirstRun = [] { return false; };
    AppDriver app(options);
    TitleBar& bar = *app.GetApp().Shell().titleBar;
    const auto rightOf = [](widgets::Button* button) { return button->Object()->WorldRect().Right(); };
    // Each call pushes another details screen, so the earlier ones stay below it on the stack and
    // the bar must follow the newest.
    const auto show = [&app](std::shared_ptr<TitleBarOptions> options) {
        auto details = std::make_shared<testing::JourneyDetailsVM>();
        details->options.SetValue(std::move(options));
        app.GetApp().Navigation().AddContentPresenter(details);
        app.Settle();
    };

    auto cartAndInfo = std::make_shared<TitleBarOptions>();
    cartAndInfo->ShowCart = true;
    cartAndInfo->InfoButtonAction = [] {};
    show(cartAndInfo);
    // The cart's right side in this first layout becomes the reference; the later layouts must put
    // their outermost button at the same place.
    const double edge = rightOf(bar.cartButton);
    // The info button must end where the cart begins, with half a unit of tolerance for rounding.
    EXPECT_LT(rightOf(bar.infoButton), bar.cartButton->Object()->WorldRect().x + 0.5);

    auto searchOnly = std::make_shared<TitleBarOptions>();
    searchOnly->SearchBarOptions = SearchBarOptions{.showSearch = true, .placeholderTextKey = {}};
    show(searchOnly);
    // On its own, search moves out to the edge. A fixed slot for each button would leave a gap
    // where the cart had been.
    EXPECT_DOUBLE_EQ(rightOf(bar.searchButton), edge);

    auto searchAndCart = std::make_shared<TitleBarOptions>();
    searchAndCart->ShowCart = true;
    searchAndCart->SearchBarOptions = searchOnly->SearchBarOptions;
    show(searchAndCart);
    // With both shown, the cart takes the edge again and search moves inward, so the order does
    // not depend on which screen came before.
    EXPECT_DOUBLE_EQ(rightOf(bar.cartButton), edge);
    EXPECT_LT(rightOf(bar.searchButton), bar.cartButton->Object()->WorldRect().x + 0.5);
}

}  // namespace
}  // namespace varnholm
