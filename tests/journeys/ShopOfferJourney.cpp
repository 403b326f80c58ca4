#include "tests/journeys/support/ShoppingSteps.h"
#include "tests/support/AppDriver.h"

#include "shell/navigation/ViewManager.h"
#include "shopping/common/ShoppingEnvironment.h"
#include "shopping/offers/OfferDetailsPresenter.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using namespace std::chrono_literals;
using testing::AppDriver;
using testing::WholeApp;

/// Opens an offer of the sandbox's café on the offer screen, as a received offer would.
bool OpenOffer(AppDriver& app) {
    const std::vector<std::shared_ptr<Service>> all = testing::AllServices(app);
    auto offer = std::make_shared<shopping::TimeOffer>();
    offer->ReceivedAt = app.Clock().UtcNow();
    offer->Offer = std::make_shared<Offer>();
    offer->Offer->Title = QStringLiteral("Two coffees for the price of one");
    offer->Offer->ExpiryTimeSeconds = 120;
    offer->Offer->VoucherDiscountText = QStringLiteral("-50 %");
    for (const auto& service : all) {
        if (service->Id() == QStringLiteral("togo-kahvila-kuura")) {
            offer->Service = service;
        }
    }
    const auto navigation = ViewManager::Instance();
    auto* screen = navigation->GetPresenter<shopping::OfferDetailsPresenter>();
    if (!screen || !offer->Service) {
        return false;
    }
    screen->Init(offer);
    navigation->AddContentPresenter(screen, false);
    app.Settle();
    return true;
}

TEST(ShopOfferJourney, AnOfferCountsDownAndTheAnswerIsRememberedAfterARestart) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    ASSERT_TRUE(OpenOffer(app));
    EXPECT_TRUE(app.Shows("Two coffees for the price of one"));
    EXPECT_TRUE(app.Shows("Kahvila Kuura"));
    EXPECT_TRUE(app.Shows("-50 %"));
    ASSERT_TRUE(app.TapText("Not for me"));
    app.Settle();  // the answers give way to the map button in an animation
    EXPECT_TRUE(app.Shows("Show me on the map"));
    EXPECT_FALSE(app.Shows("I like offers"));
    EXPECT_FALSE(app.Shows("Not for me"));
    app.Advance(125s);
    app.Settle();
    EXPECT_TRUE(app.Shows("Expired"));

    // The answer lives in the user file: the next offer screen offers the map at once.
    app.Restart();
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    ASSERT_TRUE(OpenOffer(app));
    EXPECT_TRUE(app.Shows("Show me on the map"));
    EXPECT_FALSE(app.Shows("Not for me"));
    EXPECT_TRUE(app.Backend().Faults().empty()) << app.Backend().Faults().front().reason;
}

}  // namespace
}  // namespace varnholm
