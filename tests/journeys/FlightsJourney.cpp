#include "platform/scene/SceneObject.h"
#include "platform/widgets/ShownTexts.h"
#include "tests/journeys/support/AccountSteps.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace varnholm {
namespace {

using namespace std::chrono_literals;
using namespace testing;

void OpenFlights(AppDriver& app) {
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    ASSERT_TRUE(app.TapNamed("MenuButton"));
    ASSERT_TRUE(app.TapText("Flights"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Amsterdam"); }));
    app.Settle();
}

double Luminance(const QColor& c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

/// The strongest contrast between the drawn words `text` and what lies at the left end of their
/// line, where no glyph reaches: the text against its own background, as the traveller sees it.
double DrawnContrast(const AppDriver& app, const QString& text) {
    scene::SceneObject* found = widgets::ShownTexts::Find(app.GetApp().GetScene(), app.GetApp().Window(), text);
    if (!found) {
        ADD_FAILURE() << "No visible text \"" << text.toStdString() << "\"";
        return 0;
    }
    const QImage shot = app.Screenshot();
    const QRect box =
        found->mapRectToScene(QRectF(0, 0, found->width(), found->height())).toAlignedRect() & shot.rect();
    const QColor background = shot.pixelColor(box.left() + 1, box.center().y());
    double strongest = 1;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const double a = Luminance(shot.pixelColor(x, y));
            const double b = Luminance(background);
            strongest = std::max(strongest, (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05));
        }
    }
    return strongest;
}

TEST(FlightsJourney, AFollowedFlightIsStillFollowedAfterARestartUntilItIsUnfollowed) {
    AppDriver app(WholeApp{});
    OpenFlights(app);
    ASSERT_TRUE(app.TapText("Amsterdam"));
    app.Settle();
    ASSERT_TRUE(app.TapText("Follow flight"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    app.Settle();
    EXPECT_TRUE(app.Shows("Stop following"));
    // The followed flight's button turns pale; its words must still read on it.
    EXPECT_GE(DrawnContrast(app, QStringLiteral("Stop following")), 4.5);
    EXPECT_GE(DrawnContrast(app, QStringLiteral("Terminal")), 4.5);
    Shot(app, QStringLiteral("Followed"));

    app.Restart();
    OpenFlights(app);
    ASSERT_TRUE(app.TapText("MY FLIGHTS"));
    app.Advance(1s);
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    app.Settle();
    Shot(app, QStringLiteral("MyFlights"));
    EXPECT_TRUE(app.Shows("Amsterdam")) << app.VisibleTexts().join(" | ").toStdString();
    EXPECT_FALSE(app.Shows("Vienna"));
    ASSERT_TRUE(app.TapText("Amsterdam"));
    app.Settle();
    ASSERT_TRUE(app.TapText("Stop following"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    app.Settle();
    EXPECT_TRUE(app.Shows("You are not following any flights yet. Open a flight and tap Follow flight."))
        << app.VisibleTexts().join(" | ").toStdString();
}

TEST(FlightsJourney, TheSearchFieldNarrowsTheDeparturesAsItIsTyped) {
    AppDriver app(WholeApp{});
    OpenFlights(app);
    EXPECT_TRUE(app.Shows("Vaasa"));
    app.TapAt(QPointF(108, 88));  // the search box
    app.Type(QStringLiteral("vaa"));
    app.Advance(1s);
    app.Settle();
    Shot(app, QStringLiteral("Searched"));
    EXPECT_TRUE(app.Shows("Vaasa")) << app.VisibleTexts().join(" | ").toStdString();
    EXPECT_FALSE(app.Shows("Amsterdam"));
}

}  // namespace
}  // namespace varnholm
