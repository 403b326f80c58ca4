#include "tests/support/AppDriver.h"

#include "account/cart/ShoppingCart.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>

namespace varnholm {
namespace {

using namespace std::chrono_literals;
using testing::AppDriver;
using testing::WholeApp;

int Requests(const AppDriver& app, const std::string& method, const std::string& pathStart) {
    const auto requests = app.Requests();
    return int(std::count_if(requests.begin(), requests.end(), [&](const sandbox::LoggedRequest& request) {
        return request.method == method && request.path.rfind(pathStart, 0) == 0;
    }));
}

/// Whether some visible text contains `part`.
bool ShowsPart(const AppDriver& app, const QString& part) {
    const QStringList shown = app.VisibleTexts();
    return std::any_of(shown.begin(), shown.end(), [&part](const QString& text) { return text.contains(part); });
}

/// Picks a day of this month in the visit chooser's calendar.
void ChooseDay(AppDriver& app, int day) {
    ASSERT_TRUE(app.TapNamed("DateButton"));
    app.Settle();
    ASSERT_TRUE(app.TapText(QString::number(day)));
    ASSERT_TRUE(app.TapText("Done"));
    app.Settle();
}

/// Keeps the time the chooser's wheel opens on.
void ChooseTime(AppDriver& app) {
    ASSERT_TRUE(app.TapNamed("TimeButton"));
    app.Settle();
    ASSERT_TRUE(app.TapText("Done"));
    app.Settle();
}

/// Opens a lounge from the lounges landing page on its booking tab.
void OpenLounge(AppDriver& app, const QString& name) {
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows(name); }));
    ASSERT_TRUE(app.TapText(name));
    app.Settle();
    if (app.Shows("Behind passport control")) {
        ASSERT_TRUE(app.TapText("Continue"));
    }
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Choose a date"); }));
    app.Swipe("LoungeViewport", QPointF(0, 40));
    app.Settle();
}

TEST(ShopJourney, FromTheLandingPageThroughAStoreToTheBagWithTheQuantityLimit) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    ASSERT_TRUE(app.TapNamed("PreOrder"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Kahvila Kuura"); }));
    EXPECT_TRUE(app.Shows("Harbour Bakery"));
    ASSERT_TRUE(app.TapText("Kahvila Kuura"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Filter coffee"); }));
    EXPECT_GE(Requests(app, "GET", "preorder"), 1) << "the store's products come from the sandbox";

    ASSERT_TRUE(app.TapText("Filter coffee"));
    app.Settle();
    ASSERT_TRUE(app.Shows("Add to bag"));
    EXPECT_TRUE(app.Shows("3.50 €"));
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(app.TapNamed("Plus"));
    }
    app.Settle();
    EXPECT_TRUE(app.Shows("35.00 €"));
    ASSERT_TRUE(app.TapNamed("AddToBag"));
    app.Advance(2s);
    app.Settle();
    const auto cart = ShoppingCart::Instance();
    EXPECT_EQ(cart->ProductCount.Value(), 10);
    EXPECT_TRUE(app.Shows("1")) << "the quantity starts again from one";

    // The bag already holds the most a traveller can take of it: nothing more goes in.
    ASSERT_TRUE(app.TapNamed("AddToBag"));
    app.Advance(2s);
    app.Settle();
    EXPECT_EQ(cart->ProductCount.Value(), 10);

    app.Back();
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Filter coffee"); }));
    EXPECT_TRUE(app.Backend().Faults().empty()) << app.Backend().Faults().front().reason;
}

TEST(ShopJourney, TheLandingPageAndTheStorePageShowTheirDownloadedPictures) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    ASSERT_TRUE(app.TapNamed("PreOrder"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Kahvila Kuura"); }));
    ASSERT_TRUE(app.TapText("Kahvila Kuura"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Filter coffee"); }));

    // A picture that never reaches the sandbox leaves every tile and row on its stand-in drawing.
    const auto answered = [&app](const std::string& path) {
        const auto requests = app.Requests();
        return std::any_of(requests.begin(), requests.end(), [&path](const sandbox::LoggedRequest& request) {
            return request.method == "GET" && request.path == path && request.status == 200;
        });
    };
    EXPECT_TRUE(answered("pictures/store-togo-kahvila-kuura.png")) << "the landing page's tile";
    EXPECT_TRUE(answered("pictures/product-coffee.png")) << "the store's product row";
}

TEST(ShopJourney, TheLoungeTabOffersTheVisitChooserAndNoGuestsBeforeADayIsChosen) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    ASSERT_TRUE(app.TapNamed("Lounges"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Varnholm Lounge"); }));
    ASSERT_TRUE(app.TapText("Varnholm Lounge"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Choose a date"); }));
    EXPECT_TRUE(app.Shows("Choose a time"));
    EXPECT_TRUE(app.Shows("guests"));
    EXPECT_TRUE(app.Shows("0.00 €"));
    EXPECT_GE(Requests(app, "GET", "lounges"), 2) << "the tickets and the lounge's own store";
    // No day is chosen yet: a guest cannot be added, so Next stays disabled.
    ASSERT_TRUE(app.TapNamed("FooterButton"));
    app.Settle();
    EXPECT_TRUE(app.Shows("Choose a date"));
    EXPECT_EQ(ShoppingCart::Instance()->ProductCount.Value(), 0);
    EXPECT_TRUE(app.Backend().Faults().empty()) << app.Backend().Faults().front().reason;
}

TEST(ShopJourney, TheVisitChooserPicksADayAndATimeByTapsAndTheGuestsFollowThePlacesLeft) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    ASSERT_TRUE(app.TapNamed("Lounges"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Varnholm Lounge"); }));
    ASSERT_TRUE(app.TapText("Varnholm Lounge"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Choose a time"); }));

    // The calendar opens over the page; tomorrow is chosen with a tap on its day.
    // The chooser sits below the lounge's description and amenities.
    app.Swipe("LoungeViewport", QPointF(0, 40));
    app.Settle();
    ASSERT_TRUE(app.TapText("Choose a date"));
    app.Settle();
    ASSERT_TRUE(app.Shows("Cancel"));
    const QDate today = app.Clock().UtcNow().date();
    if (today.addDays(1).month() == today.month()) {
        ASSERT_TRUE(app.TapText(QString::number(today.addDays(1).day())));
    }
    ASSERT_TRUE(app.TapText("Done"));
    app.Settle();
    EXPECT_FALSE(app.Shows("Cancel"));
    EXPECT_FALSE(app.Shows("Choose a date")) << "the button shows the day chosen";

    // The time wheel: Done keeps the time it opens on.
    ASSERT_TRUE(app.TapText("Choose a time"));
    app.Settle();
    ASSERT_TRUE(app.Shows("Cancel"));
    ASSERT_TRUE(app.TapText("Done"));
    app.Settle();
    EXPECT_FALSE(app.Shows("Choose a time"));
    const QStringList shown = app.VisibleTexts();
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const QString& text) {
        return QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d$")).match(text).hasMatch();
    })) << shown.join(QStringLiteral(" | ")).toStdString();

    // With the day chosen a guest can be added, and Next puts the ticket in the cart.
    app.Swipe("LoungeViewport", QPointF(0, 60));
    app.Settle();
    ASSERT_TRUE(app.TapNamed("Plus"));
    app.Settle();
    EXPECT_TRUE(app.Shows("guest"));
    EXPECT_FALSE(app.Shows("0.00 €"));
    ASSERT_TRUE(app.TapNamed("FooterButton"));
    app.Settle();
    EXPECT_EQ(ShoppingCart::Instance()->ProductCount.Value(), 1);
    EXPECT_TRUE(app.Backend().Faults().empty()) << app.Backend().Faults().front().reason;
}

TEST(ShopJourney, ChangingTheDayAndTheLoungeStartsTheGuestsFromThatDaysPlaces) {
    // The journey's clock starts on Monday 15 June; the sandbox's Varnholm Lounge has 20 places on
    // Fridays and 40 otherwise, the Northern Lights Lounge 24, and none on Sundays.
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    ASSERT_EQ(app.Clock().UtcNow().date(), QDate(2026, 6, 15));
    ASSERT_TRUE(app.TapNamed("Lounges"));
    OpenLounge(app, QStringLiteral("Varnholm Lounge"));
    ChooseDay(app, 19);
    ChooseTime(app);
    EXPECT_TRUE(app.Shows("20 places left on this day"));
    app.Swipe("LoungeViewport", QPointF(0, 60));
    app.Settle();
    ASSERT_TRUE(app.TapNamed("Plus"));
    ASSERT_TRUE(app.TapNamed("Plus"));
    app.Settle();
    EXPECT_TRUE(app.Shows("guests"));
    EXPECT_FALSE(app.Shows("0.00 €"));
    const QDateTime varnholmVisit = ShoppingCart::Instance()->StartTime.Value();

    // Another lounge starts from nothing: no places, no guests, no visit of the first lounge.
    app.Back();
    OpenLounge(app, QStringLiteral("Northern Lights Lounge"));
    EXPECT_FALSE(ShowsPart(app, "places left"));
    EXPECT_TRUE(app.Shows("0.00 €"));
    EXPECT_NE(ShoppingCart::Instance()->StartTime.Value(), varnholmVisit);
    app.Swipe("LoungeViewport", QPointF(0, 60));
    app.Settle();
    ASSERT_TRUE(app.TapNamed("Plus"));
    app.Settle();
    EXPECT_TRUE(app.Shows("0.00 €")) << "no guest before a day of this lounge is chosen";

    app.Swipe("LoungeViewport", QPointF(0, -60));
    app.Settle();
    ChooseDay(app, 16);
    ChooseTime(app);
    EXPECT_TRUE(app.Shows("24 places left on this day"));
    app.Swipe("LoungeViewport", QPointF(0, 60));
    app.Settle();
    ASSERT_TRUE(app.TapNamed("Plus"));
    app.Settle();
    EXPECT_TRUE(app.Shows("guest"));

    // A Sunday is booked out: the guest goes, and none can be added back.
    app.Swipe("LoungeViewport", QPointF(0, -60));
    app.Settle();
    ChooseDay(app, 21);
    EXPECT_TRUE(app.Shows("0 places left on this day"));
    app.Swipe("LoungeViewport", QPointF(0, 60));
    app.Settle();
    ASSERT_TRUE(app.TapNamed("Plus"));
    app.Settle();
    EXPECT_TRUE(app.Shows("guests"));
    EXPECT_TRUE(app.Shows("0.00 €"));
    ASSERT_TRUE(app.TapNamed("FooterButton"));
    app.Settle();
    EXPECT_EQ(ShoppingCart::Instance()->ProductCount.Value(), 0) << "Next stays disabled";
    EXPECT_TRUE(app.Backend().Faults().empty()) << app.Backend().Faults().front().reason;
}

}  // namespace
}  // namespace varnholm
