#include "tests/support/AppDriver.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "ui/pickers/NumberCellView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace varnholm {
namespace {

using testing::AppDriver;
using testing::WholeApp;

/// The value that a wheel shows on its centre line, and how far its cell sits from that line.
struct CentredCell {
    QString text;
    double offset = std::numeric_limits<double>::infinity();
};

CentredCell Centred(AppDriver& app, const QString& wheelName) {
    scene::SceneObject* wheel = app.GetApp().GetScene().Root()->FindDescendant(wheelName);
    CentredCell nearest;
    if (!wheel) {
        return nearest;
    }
    const double centreLine = wheel->WorldRect().Center().y();
    for (NumberCellView* cell : wheel->GetComponentsInChildren<NumberCellView>()) {
        const double offset = cell->Object()->WorldRect().Center().y() - centreLine;
        if (std::abs(offset) < std::abs(nearest.offset)) {
            nearest = {cell->Text(), offset};
        }
    }
    return nearest;
}

/// The window point at the middle of a wheel, where a finger would start turning it.
QPointF WheelMiddle(AppDriver& app, const QString& wheelName) {
    scene::SceneObject* wheel = app.GetApp().GetScene().Root()->FindDescendant(wheelName);
    return wheel ? wheel->mapToScene(QPointF(wheel->width() / 2, wheel->height() / 2)) : QPointF();
}

void OpenVarnholmLounge(AppDriver& app) {
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    ASSERT_TRUE(app.TapNamed("Lounges"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Varnholm Lounge"); }));
    ASSERT_TRUE(app.TapText("Varnholm Lounge"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Choose a date"); }));
    app.Swipe("LoungeViewport", QPointF(0, 40));
    app.Settle();
}

TEST(VisitPickersJourney, AFlickedTimeWheelComesToRestOnAValueAndDoneTakesWhatTheCentreLineShows) {
    AppDriver app(WholeApp{});
    OpenVarnholmLounge(app);
    ASSERT_TRUE(app.TapText("Choose a time"));
    app.Settle();
    const CentredCell openingHour = Centred(app, QStringLiteral("Hours"));
    ASSERT_FALSE(openingHour.text.isEmpty());
    EXPECT_NEAR(openingHour.offset, 0, 0.5);

    // A short flick upwards carries the hour wheel on to later hours; it settles on a whole cell.
    app.Swipe(QStringLiteral("Hours"), QPointF(0, 50));
    app.Settle();
    const CentredCell hour = Centred(app, QStringLiteral("Hours"));
    EXPECT_NEAR(hour.offset, 0, 0.5) << "the wheel rests between two values";
    EXPECT_NE(hour.text, openingHour.text);
    // Dragging the minutes down brings an earlier quarter to the line.
    app.Swipe(QStringLiteral("Minutes"), QPointF(0, -36));
    app.Settle();
    const CentredCell earlier = Centred(app, QStringLiteral("Minutes"));
    EXPECT_NEAR(earlier.offset, 0, 0.5);
    // A slow drag let go a little past half a cell settles on the next value, not between two.
    const double scale = app.GetApp().GetScene().ScaleFactor();
    app.Scroll(WheelMiddle(app, QStringLiteral("Minutes")), QPointF(0, -20 * scale));
    app.Settle();
    const CentredCell minute = Centred(app, QStringLiteral("Minutes"));
    EXPECT_NEAR(minute.offset, 0, 0.5);
    EXPECT_NE(minute.text, earlier.text);

    ASSERT_TRUE(app.TapText("Done"));
    app.Settle();
    EXPECT_FALSE(app.Shows("Cancel"));
    EXPECT_TRUE(app.Shows(hour.text + QLatin1Char(':') + minute.text)) << app.VisibleTexts().join(" | ").toStdString();

    // Cancel after turning the wheel keeps the time chosen before.
    ASSERT_TRUE(app.TapNamed("TimeButton"));
    app.Settle();
    EXPECT_EQ(Centred(app, QStringLiteral("Hours")).text, hour.text) << "the wheel opens on the chosen time";
    app.Swipe(QStringLiteral("Hours"), QPointF(0, -50));
    app.Settle();
    ASSERT_TRUE(app.TapText("Cancel"));
    app.Settle();
    EXPECT_TRUE(app.Shows(hour.text + QLatin1Char(':') + minute.text));
}

TEST(VisitPickersJourney, ADayTappedInTheCalendarIsKeptByDoneAndNotByCancel) {
    AppDriver app(WholeApp{});
    OpenVarnholmLounge(app);
    ASSERT_TRUE(app.TapText("Choose a date"));
    app.Settle();
    ASSERT_TRUE(app.Shows("Cancel"));
    // A flick over the days moves nothing out of reach: the days stay where a tap finds them.
    app.Drag(QPointF(190, 560), QPointF(0, -60));
    app.Settle();
    app.Drag(QPointF(190, 500), QPointF(0, 60));
    app.Settle();
    const QDate day = app.Clock().UtcNow().toLocalTime().date().addDays(3);
    ASSERT_TRUE(app.TapText(QString::number(day.day())));
    app.Settle();
    ASSERT_TRUE(app.TapText("Done"));
    app.Settle();
    EXPECT_FALSE(app.Shows("Cancel"));
    EXPECT_FALSE(app.Shows("Choose a date")) << "the button shows the day chosen";
    const QStringList chosen = app.VisibleTexts();

    // Another day and Cancel leave the chosen day on the button.
    ASSERT_TRUE(app.TapNamed("DateButton"));
    app.Settle();
    ASSERT_TRUE(app.TapText(QString::number(day.addDays(2).day())));
    ASSERT_TRUE(app.TapText("Cancel"));
    app.Settle();
    EXPECT_EQ(app.VisibleTexts(), chosen);
}

}  // namespace
}  // namespace varnholm
