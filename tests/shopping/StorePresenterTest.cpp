/*
 * Checks the page that lists stores of one kind as tiles, from loading through caching, errors and
 * navigation. Open loads a named configuration into the page and activates it, which starts a
 * fetch; AnswerServices then supplies a mixed directory, from which the page picks its own kind.
 * Tests read the result through TileNames and TextsUnder, and use the fetch counter to tell cached
 * data from a reload. The order matters: an answer pushed before the page has asked would reach
 * nobody.
 */
#include "shopping/services/ServicePresenter.h"
#include "shopping/stores/StorePresenter.h"
#include "shopping/stores/StoreTileView.h"
#include "tests/shopping/ShoppingFixture.h"

namespace varnholm::testing {
namespace {

using shopping::StorePresenter;
using shopping::StorePresenterConfiguration;
using shopping::StoreTileView;

class StorePresenterTest : public ShoppingFixture {
protected:
    // Initialises before activating, so the page already has its configuration when it first
    // becomes active. Settling at the end lets the fetch begin, so the caller can answer straight
    // away.
    StorePresenter* Open(const QString& configuration) {
        auto* page = dynamic_cast<StorePresenter*>(BuildScreen(&StorePresenter::staticMetaObject));
        EXPECT_NE(page, nullptr);
        page->OnInit(StorePresenterConfiguration::Load(configuration));
        page->Object()->SetActive(true);
        harness_.Settle();
        return page;
    }

    // Inactive children may remain under the strip, so they are filtered out; the result keeps the
    // order of the children.
    std::vector<StoreTileView*> ShownTiles(StorePresenter* page) {
        std::vector<StoreTileView*> shown;
        for (scene::SceneObject* child : page->Object()->FindDescendant(u"StoreTiles")->Children()) {
            if (child->IsSelfActive()) {
                shown.push_back(child->GetComponent<StoreTileView>());
            }
        }
        return shown;
    }

    QStringList TileNames(StorePresenter* page) {
        QStringList names;
        for (StoreTileView* tile : ShownTiles(page)) {
            names.push_back(tile->GetService()->UnderlyingService().Name);
        }
        return names;
    }

    // Two to-go stores, two lounges and one service without a store, interleaved so that both
    // filtering and order are tested. New objects are made on each call, with the same ids.
    std::vector<std::shared_ptr<Service>> Directory() {
        return {MakeService("cafe", "Cafe Pilot", ToGo()), MakeService("lounge-a", "Aurora Lounge", Lounge(false)),
                MakeService("desk", "Information desk", nullptr), MakeService("deli", "Nordic Deli", ToGo()),
                MakeService("lounge-b", "Polar Lounge", Lounge(true))};
    }
};

TEST_F(StorePresenterTest, EachPageShowsOnlyItsKindOfStoreWithItsOwnTexts) {
    StorePresenter* page = Open("PreOrderStoresConfiguration");
    EXPECT_EQ(page->AnalyticsName(), QStringLiteral("To Go"));
    EXPECT_TRUE(TextsUnder(page->Object()).contains("Loading shops…"));
    AnswerServices(Directory());
    EXPECT_EQ(TileNames(page), QStringList({"Cafe Pilot", "Nordic Deli"}));
    const QStringList texts = TextsUnder(page->Object());
    EXPECT_TRUE(texts.contains("Order ahead from"));
    EXPECT_TRUE(texts.contains("More shops coming soon"));
    EXPECT_FALSE(texts.contains("Loading shops…"));
    Grab("StorePresenter-ToGo");

    // The same screen becomes the lounge page: nothing of the to-go page stays.
    page->OnInit(StorePresenterConfiguration::Load("LoungeStoresConfiguration"));
    harness_.Settle();
    EXPECT_EQ(page->AnalyticsName(), QStringLiteral("Lounges"));
    EXPECT_EQ(TileNames(page), QStringList({"Aurora Lounge", "Polar Lounge"}));  // cached copies
    EXPECT_TRUE(TextsUnder(page->Object()).contains("More lounges coming soon"));
    // Still the single fetch from opening: the lounge tiles were taken from the directory already
    // cached.
    EXPECT_EQ(servicesFetches_, 1);
    Grab("StorePresenter-Lounges");
}

TEST_F(StorePresenterTest, InFinnishThePageAndItsStepsPictureAreFinnish) {
    // The language is set before the page is built, so this covers the first display, not a change
    // while the page is open.
    texts_.ChangeLanguage(QStringLiteral("fi"));
    StorePresenter* page = Open("LoungeStoresConfiguration");
    AnswerServices(Directory());
    const QStringList texts = TextsUnder(page->Object());
    EXPECT_TRUE(texts.contains("Loungemme"));
    EXPECT_TRUE(texts.contains("Lisää loungeja tulossa pian"));
    // The steps are a picture containing words, so the language has to be part of its path: "fi"
    // here.
    EXPECT_EQ(page->Object()->FindDescendant(u"Steps")->GetComponent<widgets::Picture>()->Source(),
              QStringLiteral("shopping/steps/fi/Product.ClickNCollect.Steps"));
    Grab("StorePresenter-Lounges-fi");
}

// A refresh that appended its tiles would show six names here, two from the first load and two
// from each refresh.
TEST_F(StorePresenterTest, RefreshingTwiceKeepsOneTilePerStoreInOrder) {
    StorePresenter* page = Open("PreOrderStoresConfiguration");
    AnswerServices(Directory());
    page->RefreshStoreList(false);
    harness_.Settle();
    page->RefreshStoreList(false);
    harness_.Settle();
    EXPECT_EQ(TileNames(page), QStringList({"Cafe Pilot", "Nordic Deli"}));
}

TEST_F(StorePresenterTest, NoStoreOfTheKindLeavesPanelAndMoreTile) {
    StorePresenter* page = Open("LoungeStoresConfiguration");
    AnswerServices({MakeService("cafe", "Cafe Pilot", ToGo())});
    // The tile announcing more stores is not among the shown tiles counted here, though its text
    // is still expected below.
    EXPECT_TRUE(ShownTiles(page).empty());
    const QStringList texts = TextsUnder(page->Object());
    EXPECT_TRUE(texts.contains("More lounges coming soon"));
    EXPECT_TRUE(texts.contains("Our lounges"));
}

// Follows the fetch counter through the whole recovery: one fetch on opening, a second when
// forced, a third on retry.
TEST_F(StorePresenterTest, AnErrorShowsRetryWhichFetchesAgainDespiteTheCache) {
    StorePresenter* page = Open("PreOrderStoresConfiguration");
    AnswerServices(Directory());
    // The cache is fresh: an error can only come from a forced reload.
    page->RefreshStoreList(true);
    harness_.Settle();
    EXPECT_EQ(servicesFetches_, 2);
    // Also installs a fresh subject, which is what allows the retry further down to be answered.
    FailServices();
    // The strip itself is hidden, so tiles from the earlier successful load do not stay beside the
    // error.
    EXPECT_FALSE(page->Object()->FindDescendant(u"TileStrip")->IsSelfActive());
    EXPECT_TRUE(page->GetProgressView()->ShowsError());
    EXPECT_TRUE(
        TextsUnder(page->Object()).contains("We couldn't load the shops. Check your connection and try again."));
    Grab("StorePresenter-Error");
    // The last child of the error part is the retry control; the lookup depends on that position.
    harness_.Tap(*page->Object()->FindDescendant(u"ErrorPart")->Children().last());
    harness_.Settle();
    // The cache was filled by the first answer, yet the retry has to fetch rather than show the
    // cached stores.
    EXPECT_EQ(servicesFetches_, 3);
    AnswerServices(Directory());
    EXPECT_EQ(TileNames(page), QStringList({"Cafe Pilot", "Nordic Deli"}));
    EXPECT_FALSE(page->GetProgressView()->ShowsError());
}

TEST_F(StorePresenterTest, OnlyALoungeBehindPassportControlShowsTheBadge) {
    StorePresenter* page = Open("LoungeStoresConfiguration");
    AnswerServices(Directory());
    const std::vector<StoreTileView*> tiles = ShownTiles(page);
    // Stops the test before the indexing below if a tile is absent.
    ASSERT_EQ(tiles.size(), 2u);
    // The tiles keep the directory's order: first Aurora Lounge, made with false, then Polar
    // Lounge, made with true.
    EXPECT_FALSE(tiles[0]->Object()->FindDescendant(u"PassportBadge")->IsSelfActive());
    EXPECT_TRUE(tiles[1]->Object()->FindDescendant(u"PassportBadge")->IsSelfActive());
}

TEST_F(StorePresenterTest, TappingAToGoTileOpensItsStorePageOnTheShoppingTab) {
    // Must be filled before the page opens, since a picture is looked up when the tile asks for
    // it.
    pictures_[QStringLiteral("https://pictures.invalid/cafe")] = Swatch(QColor(200, 120, 40));
    StorePresenter* page = Open("PreOrderStoresConfiguration");
    AnswerServices(Directory());
    harness_.Tap(*ShownTiles(page)[0]->Object());
    harness_.Settle();
    // The tap goes through the view manager, which gets the store page from BuildScreen and puts
    // it on its stack; the cast confirms which screen came up.
    auto* store = dynamic_cast<shopping::ServicePresenter*>(viewManager_->TopPresenterOnStack());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetService()->Id(), QStringLiteral("cafe"));
    EXPECT_EQ(store->ShownTab(), shopping::ServicePresenter::TabType::SHOPPING);
    // One request shows that opening on the shopping tab loads the products once, and the check
    // below that they are the tapped store's.
    ASSERT_EQ(productRequests_.size(), 1u);
    EXPECT_EQ(productRequests_[0].second, QStringLiteral("cafe"));
}

}  // namespace
}  // namespace varnholm::testing
