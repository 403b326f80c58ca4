#include "tests/journeys/support/ShoppingSteps.h"
#include "tests/support/AppDriver.h"

#include "platform/rx/Return.h"
#include "shell/navigation/ViewManager.h"
#include "shopping/common/ShoppingEnvironment.h"
#include "shopping/directory/ServiceListPresenter.h"
#include "shopping/services/ServicePresenter.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using testing::AppDriver;
using testing::WholeApp;

/// Opens the services directory's list with every service of the sandbox, as a category tile
/// opens it with the services of its category.
bool OpenDirectory(AppDriver& app) {
    const std::vector<std::shared_ptr<Service>> all = testing::AllServices(app);
    const auto navigation = ViewManager::Instance();
    auto* list = navigation->GetPresenter<shopping::ServiceListPresenter>();
    if (!list || all.empty()) {
        return false;
    }
    list->Init(QStringLiteral("All services"), rx::Return(all), false);
    navigation->AddContentPresenter(list, false);
    app.Settle();
    return true;
}

TEST(ShopDirectoryJourney, SearchNarrowsTheListARowOpensItsPageAndBackFollowsTheSearchAgain) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    ASSERT_TRUE(OpenDirectory(app));
    EXPECT_TRUE(app.Shows("All services"));
    EXPECT_TRUE(app.Shows("Nordic Deli")) << "the first service of the directory";

    ASSERT_TRUE(app.TapNamed("SearchButton"));
    EXPECT_TRUE(app.Shows("Search services"));
    app.Type("s");
    app.Settle();
    EXPECT_TRUE(app.Shows("Nordic Deli")) << "one letter still shows everything";
    app.Type("auna");
    app.Settle();
    EXPECT_TRUE(app.Shows("Northern Lights Lounge")) << "found by its keyword";
    EXPECT_TRUE(app.Shows("Book now"));
    EXPECT_FALSE(app.Shows("Nordic Deli"));

    // The directory opens a lounge on its about tab and never asks about passport control.
    ASSERT_TRUE(app.TapText("Northern Lights Lounge"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("ABOUT"); }));
    EXPECT_FALSE(app.Shows("Behind passport control"));
    EXPECT_TRUE(app.Shows("Sauna, hot meals and quiet rooms beyond passport control."));
    auto* page = ViewManager::Instance()->GetPresenter<shopping::ServicePresenter>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->ShownTab(), shopping::ServicePresenter::TabType::ABOUT);

    // Back on the list the filter was cleared, and the list follows the field again.
    app.Back();
    app.Settle();
    EXPECT_TRUE(app.Shows("Nordic Deli"));
    if (!app.Shows("Search services")) {
        ASSERT_TRUE(app.TapNamed("SearchButton"));
    }
    app.Type("pharm");
    app.Settle();
    EXPECT_TRUE(app.Shows("Airport Pharmacy"));
    EXPECT_TRUE(app.Shows("Learn more"));
    EXPECT_FALSE(app.Shows("Nordic Deli"));

    // A search that finds nothing leaves an empty list.
    app.Type("xyz");
    app.Settle();
    EXPECT_FALSE(app.Shows("Airport Pharmacy"));
    EXPECT_FALSE(app.Shows("Nordic Deli"));
    EXPECT_TRUE(app.Backend().Faults().empty()) << app.Backend().Faults().front().reason;
}

}  // namespace
}  // namespace varnholm
