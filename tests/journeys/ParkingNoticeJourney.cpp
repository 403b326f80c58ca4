/*
 * Drives the parking notice and the parking map in an app that has a simple home and a parking
 * feature with replaced services. ParkingApp prepares the options, and an AppDriver built from
 * them starts the app. The notice takes its settings from a subject that the test controls, and
 * its button ends in a recorded list instead of a browser. ParkingApp has to be built before the
 * driver and outlive it, because the services keep a pointer to it.
 */
#include "app/parking/ParkingFeature.h"
#include "parking/map/ParkingMapPresenter.h"
#include "platform/rx/Subject.h"
#include "shell/navigation/ViewManager.h"
#include "tests/journeys/support/JourneyHomePresenter.h"
#include "tests/support/AppDriver.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using testing::AppDriver;

// One call to the replaced openUrlAsSignedIn, kept so that a test can check what would have been
// opened.
struct Handoff {
    QString url;
    QString parameter;
};

/// The app with the journeys' home and the parking feature, whose settings and hand-off a test controls.
struct ParkingApp {
    // The lambdas below capture this, so the object must stay where it was built; a copy's
    // services would still write to the original.
    explicit ParkingApp(const char* language) {
        options.language = QString::fromLatin1(language);
        testing::RegisterJourneyHome(options);
        options.services.isFirstRun = [] { return false; };
        ParkingFeature::Services services;
        services.websiteSettings = [this] {
            // Counts the requests for settings, not the values that later arrive through the
            // subject.
            ++reads;
            return reply.AsObservable();
        };
        services.openUrlAsSignedIn = [this](const QString& url, const QString& parameter) {
            opened.push_back({url, parameter});
        };
        feature = std::make_unique<ParkingFeature>(std::move(services));
        // The registration set by RegisterJourneyHome is kept and called first in the new one.
        // Without it the assignment below would drop the home.
        auto home = options.registerFeatures;
        options.registerFeatures = [home, this](App& app) {
            home(app);
            feature->Register(app);
        };
    }

    App::Options options;
    std::unique_ptr<ParkingFeature> feature;
    // A behavior subject gives a new subscriber its current value at once, so the notice has
    // settings without any OnNext. The two languages have different addresses, so a test can tell
    // which was used.
    rx::BehaviorSubject<std::shared_ptr<AppWebsiteSettings>> reply{[] {
        auto settings = std::make_shared<AppWebsiteSettings>();
        settings->ParkingWebUrlFi = QStringLiteral("https://parking.example.test/fi");
        settings->ParkingWebUrlEn = QStringLiteral("https://parking.example.test/en");
        settings->TokenParameter = QStringLiteral("token");
        return settings;
    }()};
    std::vector<Handoff> opened;
    int reads = 0;
};

TEST(ParkingNoticeJourney, TheMenuEntryShowsTheNoticeWhoseButtonHandsOverToTheParkingPage) {
    const struct {
        const char* language;
        const char* menu;
        const char* button;
        const char* url;
    } cases[] = {
        {"en", "Parking", "Book parking online", "https://parking.example.test/en"},
        {"fi", "Pysäköinti", "Varaa pysäköinti verkossa", "https://parking.example.test/fi"},
    };
    for (const auto& c : cases) {
        ParkingApp parking(c.language);
        AppDriver app(parking.options);
        ASSERT_TRUE(app.TapNamed("MenuButton"));
        ASSERT_TRUE(app.TapText(QString::fromUtf8(c.menu)));
        app.Settle();
        // Opening the notice asks for the settings once.
        EXPECT_EQ(parking.reads, 1);
        // Pictures are saved only when the variable names a folder; the checks are the same either
        // way.
        if (const QString out = qEnvironmentVariable("VARNHOLM_SHOTS"); !out.isEmpty()) {
            app.Screenshot().save(QDir(out).filePath(QStringLiteral("ParkingNotice-%1.png").arg(c.language)));
        }
        ASSERT_TRUE(app.TapText(QString::fromUtf8(c.button)));
        // An assertion and not an expectation, because the next lines index the first entry.
        ASSERT_EQ(parking.opened.size(), 1u);
        EXPECT_EQ(parking.opened[0].url, QString::fromLatin1(c.url));
        EXPECT_EQ(parking.opened[0].parameter, QStringLiteral("token"));
        app.Back();
        app.Settle();
        EXPECT_TRUE(app.Shows("Home stand-in"));
    }
}

// Tries an empty address, one without a scheme and one with markup before the address. None may be
// handed over, and the notice has to stay usable.
TEST(ParkingNoticeJourney, APageAddressThatIsNoWebAddressHandsNothingOverAndTheNoticeStays) {
    for (const char* address : {"", "parking.example.test/en", "<b>bold</b>https://parking.example.test/en"}) {
        SCOPED_TRACE(address);
        ParkingApp parking("en");
        // Changes the settings in place before the app starts, so the notice meets the bad address
        // on its first read.
        parking.reply.Value()->ParkingWebUrlEn = QString::fromLatin1(address);
        AppDriver app(parking.options);
        ASSERT_TRUE(app.TapNamed("MenuButton"));
        ASSERT_TRUE(app.TapText("Parking"));
        app.Settle();
        ASSERT_TRUE(app.TapText("Book parking online"));
        EXPECT_TRUE(parking.opened.empty());
        EXPECT_TRUE(app.Shows("Book parking online"));
        // Settings that arrive mended open the page on the next tap.
        auto mended = std::make_shared<AppWebsiteSettings>(*parking.reply.Value());
        mended->ParkingWebUrlEn = QStringLiteral("https://parking.example.test/en");
        // The notice is already open, so it has to take up new settings without being reopened.
        parking.reply.OnNext(mended);
        ASSERT_TRUE(app.TapText("Book parking online"));
        // The count of one belongs to the second tap, as the first left the list empty.
        ASSERT_EQ(parking.opened.size(), 1u);
        EXPECT_EQ(parking.opened[0].url, QStringLiteral("https://parking.example.test/en"));
    }
}

TEST(ParkingNoticeJourney, TheParkingMapShowsItsTitleAndLegendAndGoesBack) {
    ParkingApp parking("fi");
    AppDriver app(parking.options);
    ASSERT_TRUE(app.GetApp().Navigation().AddContentPresenter<ParkingMapPresenter>(false));
    app.Settle();
    EXPECT_TRUE(app.Shows(QStringLiteral("Pysäköintikartta")));
    // The phrase is part of a longer legend, so it is searched for in the joined texts.
    EXPECT_TRUE(app.VisibleTexts().join(' ').contains(QStringLiteral("maksuton bussi")));
    if (const QString out = qEnvironmentVariable("VARNHOLM_SHOTS"); !out.isEmpty()) {
        app.Screenshot().save(QDir(out).filePath(QStringLiteral("ParkingMap-fi.png")));
    }
    app.Back();
    app.Settle();
    EXPECT_TRUE(app.Shows("Home stand-in"));
}

}  // namespace
}  // namespace varnholm
