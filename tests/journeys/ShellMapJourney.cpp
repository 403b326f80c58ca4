/*
 * Asks the shell to show a service on the map while offline, then goes online and retries. The
 * request has to survive the connection error view: after Retry the map opens over home with the
 * same service highlighted.
 */
#include "services/storage/Service.h"
#include "shell/navigation/ConnectionErrorView.h"
#include "shell/navigation/ShellController.h"
#include "shell/navigation/ViewManager.h"
#include "tests/journeys/support/JourneyHomePresenter.h"
#include "tests/support/AppDriver.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using testing::AppDriver;

TEST(ShellMapJourney, AServiceShownOnTheMapOpensItWithTheServiceHighlightedAndWaitsOffline) {
    App::Options options;
    options.language = "en";
    testing::RegisterJourneyHome(options);
    options.services.isFirstRun = [] { return false; };
    // The app queries this shared flag through `hasNetwork`, so flipping it later changes the
    // answer without a restart.
    auto online = std::make_shared<bool>(false);
    options.services.hasNetwork = [online] { return *online; };
    AppDriver app(options);
    auto record = std::make_shared<AirportService>();
    record->Id = QStringLiteral("svc-information-desk");
    // The identifier is the only record field the test sets, and it is what the map's highlight is
    // compared with.
    const auto service = std::make_shared<const Service>(record, nullptr, Service::StoreFetchers{});

    ShellController& shell = app.GetApp().Shell();
    shell.ShowServiceOnMap(service);
    app.Settle();
    EXPECT_TRUE(shell.connectionErrorView->IsOpen());
    EXPECT_FALSE(app.Shows("Map stand-in"));
    *online = true;
    ASSERT_TRUE(app.TapNamed("Retry"));
    app.Settle();
    EXPECT_TRUE(app.Shows("Map stand-in"));
    EXPECT_FALSE(shell.connectionErrorView->IsOpen());
    // The cast gives null if any other presenter is on top, so the assertion below guards the read
    // of `highlighted`.
    auto* map = dynamic_cast<testing::JourneyMapPresenter*>(app.GetApp().Navigation().TopPresenterOnStack());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->highlighted, "svc-information-desk");
    EXPECT_EQ(app.GetApp().Navigation().PresenterStack().size(), 2u);  // pushed over home, not as the root
}

}  // namespace
}  // namespace varnholm
