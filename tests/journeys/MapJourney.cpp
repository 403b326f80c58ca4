#include "app/BackendServices.h"
#include "platform/device/desktop/DesktopDeviceServices.h"
#include "services/session/UserData.h"
#include "shell/navigation/ViewManager.h"
#include "tests/support/AppDriver.h"
#include "tests/support/WaitFor.h"
#include "travel/map/MapPresenter.h"

#include <QJsonValue>

#include <gtest/gtest.h>

#include <algorithm>

namespace varnholm {
namespace {

using testing::AppDriver;
using testing::WholeApp;

bool Requested(const AppDriver& app, const std::string& target) {
    const auto requests = app.Requests();
    return std::any_of(requests.begin(), requests.end(),
                       [&](const sandbox::LoggedRequest& request) { return request.target == target; });
}

MapPresenter* Map(const AppDriver& app) {
    return app.GetApp().Navigation().GetPresenter<MapPresenter>();
}

/// Runs the app until the map page has told the app that it is ready.
bool WaitForTheMap(AppDriver& app) {
    return test::WaitFor([&] {
        app.Advance(std::chrono::milliseconds(16));
        MapPresenter* map = Map(app);
        return map && map->Status() == MapPresenter::LoadStatus::MapLoaded;
    });
}

TEST(MapJourney, TheMapWebPageAndTheAppTalkBothWays) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    auto& device = static_cast<device::DesktopDeviceServices&>(app.Services().Device());
    device.Location().SetFix({63.0501, 21.7603, 4, 6});
    device.Compass().SetHeading(271.5);
    // The traveller switched tracking on in the map before.
    app.Services().User()->SetApplicationData(QString::fromLatin1(MapPresenter::CurrentlyTrackingLocationKey),
                                              QJsonValue(true));

    ASSERT_TRUE(app.TapNamed("MenuButton"));
    ASSERT_TRUE(app.TapText("Airport map"));
    // The page reports "map-loaded" through the app's own address scheme.
    ASSERT_TRUE(WaitForTheMap(app));
    EXPECT_TRUE(Requested(app, "web/map/?language=en"));
    EXPECT_TRUE(Map(app)->IsObservingLocation());
    EXPECT_EQ(device.Location().Starts(), 1);
    EXPECT_TRUE(device.Compass().IsEnabled());

    // Back asks the page first; with nothing selected the page answers "go-back" and the map closes.
    app.Back();
    ASSERT_TRUE(test::WaitFor([&] {
        app.Advance(std::chrono::milliseconds(16));
        return app.Shows("Security waiting time");
    }));
    app.Settle();
    EXPECT_FALSE(Map(app)->IsObservingLocation());
    EXPECT_FALSE(device.Compass().IsEnabled());
    EXPECT_EQ(device.Location().GetStatus(), device::Location::Status::Stopped);
}

TEST(MapJourney, TheContactScreenShowsTheInformationDeskOnTheMapWebPage) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    ASSERT_TRUE(app.TapNamed("MenuButton"));
    ASSERT_TRUE(app.TapText("Contact us"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Show the information desk on the map"); })) << [&] {
        std::string log;
        for (const auto& request : app.Requests()) {
            log += request.target + " " + std::to_string(request.status) + "\n";
        }
        return log;
    }();
    EXPECT_TRUE(app.Shows("How can we help?"));

    ASSERT_TRUE(app.TapText("Show the information desk on the map"));
    ASSERT_TRUE(WaitForTheMap(app));
    // The first Back clears the page's selection of the desk; the map stays until the page says go-back.
    app.Back();
    app.Advance(std::chrono::milliseconds(500));
    EXPECT_EQ(app.GetApp().Navigation().TopPresenterOnStack(), static_cast<IPresenter*>(Map(app)));
    app.Back();
    ASSERT_TRUE(test::WaitFor([&] {
        app.Advance(std::chrono::milliseconds(16));
        return app.Shows("How can we help?");
    }));
    EXPECT_TRUE(app.Backend().Faults().empty()) << app.Backend().Faults().front().reason;
}

}  // namespace
}  // namespace varnholm
