/*
 * Drives the offer screen, the offer banner, the service list and the category tile against a
 * hand-fed environment. The fixture's hooks read and write three members: flags_ holds stored
 * answers, answers_ records what was reported as interest, and categories_ supplies the services
 * of a category. A test therefore fills categories_ before it initialises a tile, and inspects the
 * other two afterwards. Screens are built, activated and then initialised, and the harness has to
 * settle before their texts are read.
 */
#include "shopping/directory/ServiceCategoryItemView.h"
#include "shopping/directory/ServiceListPresenter.h"
#include "shopping/offers/OfferDetailsPresenter.h"
#include "shopping/receipts/ReceiptView.h"
#include "tests/shopping/ReceiptsFixture.h"

#include "platform/rx/Return.h"
#include "platform/widgets/Button.h"

namespace varnholm::testing {
namespace {

using namespace std::chrono_literals;

class OffersAndDirectoryTest : public ReceiptsFixture {
protected:
    OffersAndDirectoryTest() {
        // A flag that was never written reads as nullopt, which differs from a stored false:
        // before an answer "OfferUserInterest" is unset, after a refusal it is false.
        environment_->readFlag = [this](const QString& key) {
            const auto found = flags_.find(key);
            return found == flags_.end() ? std::nullopt : std::optional<bool>(found->second);
        };
        environment_->writeFlag = [this](const QString& key, bool value) { flags_[key] = value; };
        environment_->offerInterest = [this](bool interested) { answers_.push_back(interested); };
        // The lookup happens when the hook is called, so later changes to categories_ are seen. An
        // unknown id yields an empty list, because operator[] inserts one.
        environment_->servicesOfCategory = [this](const QString& id) { return rx::Return(categories_[id]); };
    }

    // ReceivedAt comes from the harness clock, so an offer with 90 seconds runs out 90 seconds of
    // test time after this call. Passing nullopt makes an offer without an expiry.
    std::shared_ptr<shopping::TimeOffer> Coupon(std::optional<int> expirySeconds, QString discount = {}) {
        auto offer = std::make_shared<shopping::TimeOffer>();
        offer->ID = QStringLiteral("coffee-morning");
        offer->ReceivedAt = Now();
        offer->Offer = std::make_shared<Offer>();
        offer->Offer->Title = QStringLiteral("Morning coffee for two");
        offer->Offer->ExpiryTimeSeconds = expirySeconds;
        offer->Offer->VoucherDiscountText = std::move(discount);
        offer->Service = MakeService("cafe", "Cafe Pilot", ToGo());
        return offer;
    }
    static std::shared_ptr<AirportService> Listed(const QString& id) {
        auto about = std::make_shared<AirportService>();
        about->Id = id;
        return about;
    }

    std::map<QString, bool> flags_;
    std::vector<bool> answers_;
    std::map<QString, std::vector<std::shared_ptr<AirportService>>> categories_;
};

TEST_F(OffersAndDirectoryTest, AnOfferCountsDownToItsExpiryAndRemembersTheAnswer) {
    auto* screen =
        dynamic_cast<shopping::OfferDetailsPresenter*>(BuildScreen(&shopping::OfferDetailsPresenter::staticMetaObject));
    screen->Object()->SetActive(true);
    screen->Init(Coupon(90, QStringLiteral("-30 %")));
    harness_.Settle();
    const QStringList texts = TextsUnder(screen->Object());
    EXPECT_TRUE(texts.contains("Morning coffee for two"));
    EXPECT_TRUE(texts.contains("-30 %"));
    EXPECT_TRUE(texts.contains("Cafe Pilot"));
    EXPECT_TRUE(screen->Object()->FindDescendant(u"Expiry")->IsActiveInHierarchy());
    // The count comes from the publishReceiptOpened hook of ReceiptsFixture: showing an offer
    // announces itself once, just as a receipt does.
    EXPECT_EQ(receiptsOpened_, 1);
    Grab("OfferDetails");

    // Five seconds past the 90 that the offer was given; the clock moves by hand, so nothing
    // really waits.
    harness_.Clock().Advance(95s);
    harness_.Settle();
    EXPECT_EQ(TextsUnder(screen->Object()->FindDescendant(u"ExpiryValue")).value(0), "Expired");

    // The answer button's own animation swaps the answers for the map button; without a tween
    // player here each of its steps ends at once.
    auto* notInterested = screen->Object()->FindDescendant(u"NotInterested");
    notInterested->FindDescendant(u"Face")->GetComponent<widgets::Button>()->Press();
    harness_.Settle();
    // One entry proves that the press was reported once, and its value that it was the refusal.
    EXPECT_EQ(answers_, std::vector<bool>({false}));
    EXPECT_EQ(flags_[QStringLiteral("OfferUserInterest")], false);
    EXPECT_TRUE(screen->Object()->FindDescendant(u"ShowMeOnMap")->IsActiveInHierarchy());
    EXPECT_FALSE(notInterested->IsActiveInHierarchy());
    EXPECT_FALSE(screen->Object()->FindDescendant(u"Interested")->IsActiveInHierarchy());
}

TEST_F(OffersAndDirectoryTest, AnOfferBannerShowsTheShopAndHidesTheExpiryWithoutOne) {
    auto* row = harness_.GetScene().GetTemplates().Instantiate(QStringLiteral("shopping/ReceiptRow"), harness_.Root());
    auto* banner = row->GetComponent<shopping::ReceiptView>();
    bool filled = false;
    // The subscription is kept in a named local so that it lives through Settle; its callback
    // writes to filled by reference, which is declared earlier and so outlives it.
    const rx::Disposable fill =
        banner->Init(Coupon(std::nullopt, QStringLiteral("-30 %"))).Subscribe([&](bool ok) { filled = ok; });
    harness_.Settle();
    EXPECT_TRUE(filled);
    const QStringList texts = TextsUnder(row);
    EXPECT_TRUE(texts.contains("Discount"));
    EXPECT_TRUE(texts.contains("Cafe Pilot"));
    // The second child of the third row belongs to the expiry. Its own active flag is checked, so
    // a hidden parent could not make this pass by accident.
    EXPECT_FALSE(row->FindDescendant(u"ThirdRow")->Children().value(1)->IsSelfActive());
}

TEST_F(OffersAndDirectoryTest, TheServiceListFiltersFromTwoCharactersAndAnEmptyCategoryHidesItsTile) {
    auto* list =
        dynamic_cast<shopping::ServiceListPresenter*>(BuildScreen(&shopping::ServiceListPresenter::staticMetaObject));
    list->Object()->SetActive(true);
    auto cafe = MakeService("cafe", "Cafe Pilot", ToGo());
    auto lounge = MakeService("north", "Northern Lounge", Lounge(false));
    list->Init(QStringLiteral("Food"), rx::Return(std::vector<std::shared_ptr<Service>>{cafe, lounge}), false);
    harness_.Settle();
    EXPECT_EQ(list->FilteredServices().size(), 2u);
    // One character is too short to filter: both services stay, although only "Northern Lounge"
    // has an n in its name.
    list->Filter(QStringLiteral("n"));
    EXPECT_EQ(list->FilteredServices().size(), 2u);
    harness_.Settle();  // the index is built on a worker
    // The worker finishes in its own time, so the filter is repeated, one frame apart, until it
    // takes effect. After 50 rounds the loop gives up and the assertion below reports the failure.
    for (int i = 0; i < 50 && list->FilteredServices().size() != 1; ++i) {
        list->Filter(QStringLiteral("nor"));
        harness_.RunFrames(1);
    }
    ASSERT_EQ(list->FilteredServices().size(), 1u);
    EXPECT_EQ(list->GetService(0), lounge);
    // Indexes refer to the filtered list: the lounge, second in the input, is now at 0, and 1 lies
    // past the end and gives null instead of the second input service.
    EXPECT_EQ(list->GetService(1), nullptr);
    EXPECT_EQ(list->AnalyticsName(), QStringLiteral("Service List: Food"));

    auto* tile =
        harness_.GetScene().GetTemplates().Instantiate(QStringLiteral("shopping/ServiceCategoryTile"), harness_.Root());
    auto category = std::make_shared<ServiceCategory>();
    category->Id = QStringLiteral("shops");
    category->Name = QStringLiteral("Shops");
    // The category names a service "gone", while the directory answered below holds just "cafe"
    // and "north", so nothing matches.
    categories_[QStringLiteral("shops")] = {Listed(QStringLiteral("gone"))};
    tile->SetActive(true);
    bool ready = false;
    const rx::Disposable fill =
        tile->GetComponent<shopping::ServiceCategoryItemView>()->Init(category).Subscribe([&](bool ok) { ready = ok; });
    // Init was called before the directory was known; this answer lets the tile finish. It reports
    // success even though it ends up hidden, so callers can't read visibility from the result.
    AnswerServices({cafe, lounge});
    EXPECT_TRUE(ready);
    EXPECT_FALSE(tile->IsSelfActive());  // nothing of the category is in the directory
}

}  // namespace
}  // namespace varnholm::testing
