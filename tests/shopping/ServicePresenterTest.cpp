/*
 * Drives the store page through its tabs, product list and refresh in a built scene, with answers
 * fed in by hand. A test builds the page, calls Init with a service, pushes data or an error
 * through the fixture's subjects, settles the harness and then reads texts and active parts from
 * the scene. A product fetch uses the subject that productsReply_ holds at the moment of the call,
 * so separate answers for two stores need a swap between the two Init calls. BuildScreen keeps one
 * page per type, so a second Init in a test works on the same object and must clear what the first
 * one left.
 */
#include "shopping/products/ProductListItemView.h"
#include "shopping/services/ServicePresenter.h"
#include "tests/shopping/ShoppingFixture.h"

namespace varnholm::testing {
namespace {

using shopping::ServicePresenter;
using Tab = ServicePresenter::TabType;

class ServicePresenterTest : public ShoppingFixture {
protected:
    // The page is active before Init is called, so these tests exercise Init on a screen that is
    // already showing.
    ServicePresenter* Page() {
        auto* page = dynamic_cast<ServicePresenter*>(BuildScreen(&ServicePresenter::staticMetaObject));
        EXPECT_NE(page, nullptr);
        page->Object()->SetActive(true);
        return page;
    }

    // Prices are in cents: 450 is shown as 4.50 €. The discount part is created only if an
    // original price or a discount text is given, so a plain product carries none from here.
    static std::shared_ptr<ToGoProduct> Product(int id, QString name, Cents price, QString details = {},
                                                std::optional<Cents> original = {}, QString discount = {}) {
        auto product = std::make_shared<ToGoProduct>();
        product->productId = id;
        product->name = std::move(name);
        product->price = price;
        product->details = std::move(details);
        if (original || !discount.isEmpty()) {
            product->discountDetails = std::make_shared<DiscountDetails>();
            product->discountDetails->originalPrice = original;
            product->discountDetails->discountText = discount;
        }
        return product;
    }

    // Reads below the rows alone, so a heading or tab with the same words cannot satisfy a check
    // on products.
    QStringList RowTexts(ServicePresenter* page) { return TextsUnder(page->Object()->FindDescendant(u"ProductRows")); }
};

TEST_F(ServicePresenterTest, ToGoStoreOnItsShoppingTabListsItsProducts) {
    ServicePresenter* page = Page();
    auto service = MakeService("cafe", "Cafe Pilot", ToGo());
    page->Init(service, true, false);
    harness_.Settle();
    EXPECT_EQ(page->ShownTab(), Tab::SHOPPING);
    EXPECT_EQ(screenViews_, QStringList({"Service: Cafe Pilot - SHOPPING"}));
    // No reply has been pushed yet, so the page must still show its loading text here.
    EXPECT_TRUE(TextsUnder(page->Object()).contains("Loading products…"));
    // Three entries go in but two rows are expected below, because the null one must be skipped.
    // The second product has an original price of 650, which must appear as 6.50 € next to its
    // discount text.
    productsReply_->OnNext(
        {Product(1, "Cinnamon bun", 450, "freshly baked"), Product(2, "Oat latte", 520, "", 650, "-20 %"), nullptr});
    harness_.Settle();
    const QStringList rows = RowTexts(page);
    EXPECT_TRUE(rows.contains("Cinnamon bun"));
    // The details were given in lower case; the row capitalises the first letter.
    EXPECT_TRUE(rows.contains("Freshly baked"));
    EXPECT_TRUE(rows.contains("4.50 €"));
    EXPECT_TRUE(rows.contains("6.50 €"));
    EXPECT_TRUE(rows.contains("-20 %"));
    EXPECT_EQ(page->Object()->FindDescendant(u"ProductRows")->ChildCount(), 2);
    Grab("ServicePresenter-ToGoShopping");

    page->ToggleTab(Tab::SHOPPING);  // the tab already shown: no second screen view
    EXPECT_EQ(screenViews_.size(), 1);
    ASSERT_TRUE(harness_.TapText("ABOUT"));
    harness_.Settle();
    EXPECT_EQ(page->ShownTab(), Tab::ABOUT);
    EXPECT_EQ(screenViews_.last(), QStringLiteral("Service: Cafe Pilot - ABOUT"));
}

// An answer that belongs to the store shown before must not reach the list of the store shown now.
TEST_F(ServicePresenterTest, AnotherStoreWhileProductsLoadShowsOnlyItsOwn) {
    ServicePresenter* page = Page();
    page->Init(MakeService("cafe", "Cafe Pilot", ToGo()), true, false);
    // Keeps the first store's subject reachable after the swap, so that its answer can be pushed
    // late.
    std::shared_ptr<ProductsReply> first = productsReply_;
    productsReply_ = std::make_shared<ProductsReply>();
    page->Init(MakeService("deli", "Nordic Deli", ToGo()), true, false);
    // The first store answers only after the page has moved on, and before the second store's own
    // answer arrives.
    first->OnNext({Product(1, "Cinnamon bun", 450)});
    productsReply_->OnNext({Product(2, "Rye sandwich", 890)});
    harness_.Settle();
    const QStringList rows = RowTexts(page);
    EXPECT_TRUE(rows.contains("Rye sandwich"));
    EXPECT_FALSE(rows.contains("Cinnamon bun"));
}

TEST_F(ServicePresenterTest, EmptyStoreAndFailedLoadShowTheirTexts) {
    ServicePresenter* page = Page();
    page->Init(MakeService("cafe", "Cafe Pilot", ToGo()), true, false);
    productsReply_->OnNext({});
    harness_.Settle();
    EXPECT_TRUE(TextsUnder(page->Object()).contains("There's nothing to order ahead here right now."));
    // The same subject still serves this second fetch: Take(1) ended the first subscription, not
    // the subject.
    page->Init(MakeService("deli", "Nordic Deli", ToGo()), true, false);
    productsReply_->OnError(std::make_exception_ptr(std::runtime_error("500")));
    // A subject that has failed is finished and would fail the retry too, so a fresh one must be
    // in place before the tap.
    productsReply_ = std::make_shared<ProductsReply>();
    harness_.Settle();
    EXPECT_TRUE(
        TextsUnder(page->Object()).contains("We couldn't load the products. Check your connection and try again."));
    ASSERT_EQ(productRequests_.size(), 2u);
    // The retry control is found by position, as the last child of the error part. Adding a child
    // after it would make this tap miss.
    harness_.Tap(*page->Object()->FindDescendant(u"ProductProgress")->FindDescendant(u"ErrorPart")->Children().last());
    harness_.Settle();
    // One request each for the cafe, the deli and the retry.
    EXPECT_EQ(productRequests_.size(), 3u);
}

TEST_F(ServicePresenterTest, AboutTabShowsOnlyWhatTheServiceHas) {
    ServicePresenter* page = Page();
    auto service = MakeService("desk", "Information desk", nullptr);
    page->Init(service, true, false);
    harness_.Settle();
    EXPECT_EQ(page->ShownTab(), Tab::ABOUT);  // no kind of store: no tabs whatever was asked
    EXPECT_FALSE(page->Object()->FindDescendant(u"TabBar")->IsSelfActive());
    EXPECT_FALSE(page->Object()->FindDescendant(u"Description")->IsSelfActive());
    EXPECT_FALSE(page->Object()->FindDescendant(u"Contact")->IsSelfActive());
    EXPECT_FALSE(page->Object()->FindDescendant(u"OpenStatus")->IsSelfActive());
    EXPECT_TRUE(productRequests_.empty());

    // Copies the service's data, so the id and name stay the same and just the description, hours
    // and open flag are added.
    auto about = std::make_shared<AirportService>(service->UnderlyingService());
    about->MobileDescription = QStringLiteral("Ask us anything about your journey.");
    about->OpeningHours = QStringLiteral("04:00-24:00");
    // False is not the same as unset: the service above left the flag alone and had no status
    // shown, while this one must read "Closed".
    about->OpenNow = false;
    page->Init(std::make_shared<Service>(about, nullptr, Service::StoreFetchers{}), false, false);
    harness_.Settle();
    const QStringList texts = TextsUnder(page->Object());
    EXPECT_TRUE(texts.contains("Ask us anything about your journey."));
    EXPECT_TRUE(texts.contains("04:00-24:00"));
    EXPECT_TRUE(texts.contains("Closed"));
    EXPECT_FALSE(page->Object()->FindDescendant(u"Call")->IsSelfActive());
    Grab("ServicePresenter-About");
}

TEST_F(ServicePresenterTest, LoungeBehindPassportControlNamesTheArea) {
    ServicePresenter* page = Page();
    // Lounge returns the store interface, so the cast is needed to reach the description.
    auto store = std::dynamic_pointer_cast<LoungeStore>(Lounge(true));
    store->description = QStringLiteral("Quiet seats, hot meals and showers.");
    page->Init(MakeService("lounge-b", "Polar Lounge", store), false, false);
    harness_.Settle();
    EXPECT_EQ(page->ShownTab(), Tab::ABOUT);
    EXPECT_TRUE(page->Object()->FindDescendant(u"TabBar")->IsSelfActive());
    // The service's own location is "Terminal 2, gate 30"; the page adds the area because the
    // lounge is behind passport control.
    EXPECT_TRUE(TextsUnder(page->Object()).contains("Terminal 2, gate 30, non-Schengen area"));
    // Comparing the whole list checks the order of the tabs and that no tab of another kind of
    // store is shown.
    EXPECT_EQ(TextsUnder(page->Object()->FindDescendant(u"TabBar")), QStringList({"ABOUT", "BOOK A VISIT"}));
    ASSERT_TRUE(harness_.TapText("BOOK A VISIT"));
    harness_.Settle();
    EXPECT_EQ(page->ShownTab(), Tab::SHOPPING_LOUNGES);
    EXPECT_TRUE(TextsUnder(page->Object()).contains("Quiet seats, hot meals and showers."));
    // The lounge's tickets are asked once, by its booking panel.
    ASSERT_EQ(productRequests_.size(), 1u);
    EXPECT_EQ(productRequests_.front().first, Service::StoreType::Lounge);

    // The same bar serves the next store with that store's own tabs.
    page->Init(MakeService("cafe", "Cafe Pilot", ToGo()), false, false);
    harness_.Settle();
    EXPECT_EQ(TextsUnder(page->Object()->FindDescendant(u"TabBar")), QStringList({"ABOUT", "ORDER AHEAD"}));
    ASSERT_TRUE(harness_.TapText("ORDER AHEAD"));
    harness_.Settle();
    EXPECT_EQ(page->ShownTab(), Tab::SHOPPING);
    EXPECT_FALSE(page->Object()->FindDescendant(u"Footer")->IsSelfActive()) << "the footer belongs to lounges";
}

// Covers both ends of the refresh: a newer copy of the shown store updates the page, and after
// Reset the passing of the interval must not bring a service back.
TEST_F(ServicePresenterTest, RefreshKeepsTheOpenStatusCurrentAndStopsMatteringOnceLeft) {
    ServicePresenter* page = Page();
    page->Init(MakeService("cafe", "Cafe Pilot", ToGo()), false, false);
    harness_.Settle();
    auto open = std::make_shared<AirportService>();
    // The id matches the store on the page; that is how the newer copy is recognised as the same
    // store.
    open->Id = QStringLiteral("cafe");
    open->Name = QStringLiteral("Cafe Pilot");
    open->OpenNow = true;
    // The service given to Init had no open flag, so "Open now" can come only from this answer.
    AnswerServices({std::make_shared<Service>(open, ToGo(), Service::StoreFetchers{})});
    EXPECT_TRUE(TextsUnder(page->Object()).contains("Open now"));
    page->Reset();
    // Moves the clock by a full interval, the point at which a refresh still pending after Reset
    // would come due.
    harness_.Clock().Advance(ServicePresenter::kRefreshInterval);
    harness_.Settle();
    EXPECT_EQ(page->GetService(), nullptr);
}

}  // namespace
}  // namespace varnholm::testing
