/*
 * Checks the shopping cart's rules with real products and orders: equal store products share a
 * line, kinds that do not go together are refused, and the count and totals follow each change.
 * Store products go in by product and count, while parking, lane and wash orders become cart lines
 * themselves. Cart events are counted in the recording analytics object, and the last tests read
 * the receipt rows of a line.
 */
#include "account/cart/ShoppingCart.h"

#include "platform/device/desktop/DesktopAnalytics.h"
#include "services/analytics/AnalyticsManager.h"
#include "tests/account/AccountTestItems.h"
#include "tests/services/models/TestModelContext.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <stdexcept>

namespace varnholm {
namespace {

using test::MakeLane;
using test::MakeProduct;
using test::MakeReservation;
using test::MakeWash;
using test::Utc;

class ShoppingCartTest : public testing::Test {
protected:
    // The order of these members matters: context needs the clock, analytics needs the clock and
    // sdk, and cart needs analytics.
    ManualClock clock;
    TestModelContext context{&clock};
    device::DesktopAnalytics sdk;
    std::shared_ptr<AnalyticsManager> analytics = std::make_shared<AnalyticsManager>(clock, sdk);
    ShoppingCart cart{analytics};

    // Runs Qt events that are already queued before the test body starts.
    void SetUp() override { QCoreApplication::processEvents(); }

    int EventsNamed(const QString& part) const {
        int count = 0;
        for (const auto& e : sdk.Events()) {
            // Matches a part of the name, so a longer event name that contains it counts too.
            count += e.name.contains(part) ? 1 : 0;
        }
        return count;
    }
};

TEST_F(ShoppingCartTest, AFreshCartIsEmptyOfUnknownKindWithZeroTotals) {
    EXPECT_EQ(cart.Type(), ShoppingCartType::Unknown);
    EXPECT_TRUE(cart.IsEmpty());
    EXPECT_EQ(cart.ProductCount.Value(), 0);
    EXPECT_EQ(cart.TotalPrice.Value(), 0);
    EXPECT_EQ(cart.TotalVAT, 0);
    EXPECT_EQ(cart.TotalWithoutVAT, 0);
}

TEST_F(ShoppingCartTest, SameProductTwiceMakesOneLineAndTotalsFollowTheCount) {
    const auto lounge = MakeProduct<LoungeProduct>(7, "Day pass", 3950, 766);
    std::vector<std::pair<Cents, Cents>> seen;  // TotalPrice with the VAT that a subscriber reads
    const rx::Disposable watch =
        cart.TotalPrice.Subscribe([&](Cents price) { seen.emplace_back(price, cart.TotalVAT); });

    cart.AddProduct(lounge, 1);
    // Another object with the same values, which shows that lines are matched by the product's
    // data and not by its pointer.
    cart.AddProduct(std::shared_ptr<IProductBase>(MakeProduct<LoungeProduct>(7, "Day pass", 3950, 766)), 2);

    ASSERT_EQ(cart.Products().size(), 1u);
    EXPECT_EQ(cart.ProductCount.Value(), 3);
    EXPECT_EQ(cart.Type(), ShoppingCartType::Lounge);
    EXPECT_EQ(cart.TotalPrice.Value(), 3 * 3950);
    EXPECT_EQ(cart.TotalVAT, 3 * 766);
    EXPECT_EQ(cart.TotalWithoutVAT, 3 * (3950 - 766));
    // TotalVAT is a plain member, so a subscriber to TotalPrice reads it inside the callback. It
    // has to be up to date before TotalPrice notifies: the last pair seen is 11850 and 2298.
    EXPECT_EQ(seen.back(), std::make_pair(Cents(3 * 3950), Cents(3 * 766)));
    // One event for each call, although three units went in.
    EXPECT_EQ(EventsNamed("ShoppingCart_addproduct"), 2);
}

TEST_F(ShoppingCartTest, MaximumQuantityCountsWhatTheCartHolds) {
    const auto coffee = MakeProduct<ToGoProduct>(3, "Coffee", 350, 49);
    cart.AddProduct(coffee, 9);
    // Nine held and one more make ten, which is allowed; two more would make eleven. The limit
    // counts per product, so ten teas still fit beside nine coffees.
    EXPECT_TRUE(cart.CanAddProduct(*coffee, 1));
    EXPECT_FALSE(cart.CanAddProduct(*coffee, 2));
    EXPECT_TRUE(cart.CanAddProduct(*MakeProduct<ToGoProduct>(4, "Tea", 300, 40), 10));
}

TEST_F(ShoppingCartTest, MixingKindsIsRefusedAndLeavesTheCartUnchanged) {
    // The pointer type picks the overload: orders go in as IShoppingCartProduct, store products as
    // IProductBase.
    cart.AddProduct(std::shared_ptr<IShoppingCartProduct>(MakeReservation(4500, Utc(1, 10), Utc(3, 9))), 1);
    EXPECT_THROW(
        {
            try {
                cart.AddProduct(std::shared_ptr<IProductBase>(MakeProduct<LoungeProduct>(7, "Pass", 3950, 766)), 1);
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "cannot add multiple types of products into shopping cart");
                // Thrown on after the text was checked, so that EXPECT_THROW still sees the
                // exception.
                throw;
            }
        },
        std::logic_error);
    EXPECT_EQ(cart.ProductCount.Value(), 1);

    // Now the other way round, an order into a lounge cart. The other overload refuses it, with a
    // slightly different text.
    ShoppingCart loungeCart;
    loungeCart.AddProduct(std::shared_ptr<IProductBase>(MakeProduct<LoungeProduct>(7, "Pass", 3950, 766)), 1);
    try {
        loungeCart.AddProduct(std::shared_ptr<IShoppingCartProduct>(MakeWash(1900, 368)), 1);
        ADD_FAILURE() << "a car wash went into a lounge cart";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Cannot add multiple types of products into the shopping cart");
    }
    EXPECT_EQ(loungeCart.Products().size(), 1u);
    EXPECT_EQ(loungeCart.TotalPrice.Value(), 3950);
}

TEST_F(ShoppingCartTest, SortPutsTheReservationFirstAndRemovalCountsUnits) {
    const std::shared_ptr<IShoppingCartProduct> lane = MakeLane(2, 1000, 194);
    const std::shared_ptr<IShoppingCartProduct> reservation = MakeReservation(4500, Utc(1, 10), Utc(3, 9));
    // The lane goes in first, so that Sort has something to move.
    cart.AddProduct(lane, 1);
    cart.AddProduct(reservation, 1);
    cart.Sort();
    EXPECT_EQ(cart.Products().front(), reservation);
    // A lane and a reservation may share a cart, which then counts as Parking.
    EXPECT_EQ(cart.Type(), ShoppingCartType::Parking);
    // Two passengers at 1000 cents and the reservation at 4500.
    EXPECT_EQ(cart.TotalPrice.Value(), 6500);

    EXPECT_TRUE(cart.RemoveShoppingProduct(lane));
    // The line is already gone, so the second removal reports false and the totals below reflect
    // one removal.
    EXPECT_FALSE(cart.RemoveShoppingProduct(lane));
    EXPECT_EQ(cart.ProductCount.Value(), 1);
    EXPECT_EQ(cart.TotalPrice.Value(), 4500);

    cart.ClearProducts();
    EXPECT_EQ(EventsNamed("ShoppingCart_clear"), 0);  // no store lines, no event
}

TEST_F(ShoppingCartTest, DeletingALoungeLineTakesAllItsUnitsAndClearKeepsTheVisit) {
    cart.StartTime.SetValue(Utc(15, 9));
    cart.EndTime.SetValue(Utc(15, 12));
    cart.AddProduct(std::shared_ptr<IProductBase>(MakeProduct<LoungeProduct>(7, "Adult", 3950, 766)), 3);
    cart.AddProduct(std::shared_ptr<IProductBase>(MakeProduct<LoungeProduct>(8, "Child", 1950, 378)), 1);
    // Removing by line takes all three adult units at once, so the count drops from 4 to 1.
    ASSERT_TRUE(cart.RemoveShoppingProduct(cart.Products().front()));
    EXPECT_EQ(cart.ProductCount.Value(), 1);
    EXPECT_EQ(cart.TotalPrice.Value(), 1950);

    // Filled again so that Clear has two store lines to drop; one event is expected for both
    // together.
    cart.AddProduct(std::shared_ptr<IProductBase>(MakeProduct<LoungeProduct>(7, "Adult", 3950, 766)), 3);
    cart.Clear();
    EXPECT_TRUE(cart.IsEmpty());
    EXPECT_EQ(cart.TotalPrice.Value(), 0);
    EXPECT_EQ(cart.TotalVAT, 0);
    // The visit times belong to the cart and not to a line, so they outlast Clear.
    EXPECT_EQ(cart.StartTime.Value(), Utc(15, 9));
    EXPECT_EQ(cart.EndTime.Value(), Utc(15, 12));
    ASSERT_EQ(EventsNamed("ShoppingCart_clear"), 1);
}

TEST_F(ShoppingCartTest, RemovingMoreUnitsThanALineHoldsDropsOnlyThoseUnits) {
    const auto adult = MakeProduct<LoungeProduct>(7, "Adult", 3950, 766);
    const auto child = MakeProduct<LoungeProduct>(8, "Child", 1950, 378);
    cart.AddProduct(adult, 2);
    cart.AddProduct(child, 1);

    // RemoveProduct works in units: two adults become one and the line stays.
    cart.RemoveProduct(*adult, 1);
    EXPECT_EQ(cart.ProductCount.Value(), 2);
    cart.RemoveProduct(*adult, 5);  // the line held one unit
    // Asking for five takes just the one unit left. The count goes from 2 to 1, and the child line
    // keeps its unit.
    EXPECT_EQ(cart.ProductCount.Value(), 1);
    EXPECT_EQ(cart.Products().size(), 1u);
    EXPECT_EQ(cart.TotalPrice.Value(), 1950);
    // A product that the cart does not hold changes nothing.
    cart.RemoveProduct(*MakeProduct<LoungeProduct>(99, "Absent", 100, 10), 1);
    EXPECT_EQ(cart.ProductCount.Value(), 1);
}

TEST_F(ShoppingCartTest, ALoungeLineShowsTheVisitInAirportTimeAndItsUnits) {
    // Set before the line is made, so its header can be compared with a known text.
    context.SetText(QStringLiteral("StoreReceiptDetails.VisitTimeLabel"), QStringLiteral("Visit time"));
    cart.StartTime.SetValue(Utc(15, 9));  // 12:00 in the airport's summer time
    cart.AddProduct(std::shared_ptr<IProductBase>(MakeProduct<LoungeProduct>(7, "Adult", 3950, 766)), 2);
    const auto& rows = cart.Products().front()->ReceiptDetails();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Header, QStringLiteral("Visit time"));
    EXPECT_EQ(rows[0].Value, QStringLiteral("15.06.26, 12:00"));
    EXPECT_EQ(rows[1].Header, QStringLiteral("Adult x2"));
    // Two units at 3950 are 7900 cents, so the text begins with 79; the rest of the price format
    // is left open.
    EXPECT_TRUE(rows[1].Value->startsWith(QStringLiteral("79")));
    EXPECT_EQ(cart.Products().front()->IconSprite().SpritePath,
              QStringLiteral("Images/Icons/shopping_cart_icon_lounge"));
}

TEST_F(ShoppingCartTest, ALineHandedOutStaysReadableAfterTheCartIsGone) {
    std::shared_ptr<IShoppingCartProduct> line;
    {
        // This cart ends with the block, before the rows are read. The line must therefore keep
        // the visit time alive itself and not refer back into the cart.
        ShoppingCart shortLived;
        shortLived.StartTime.SetValue(Utc(15, 9));
        shortLived.AddProduct(std::shared_ptr<IProductBase>(MakeProduct<LoungeProduct>(7, "Adult", 3950, 766)), 1);
        line = shortLived.Products().front();
    }
    ASSERT_EQ(line->ReceiptDetails().size(), 2u);
    EXPECT_EQ(line->ReceiptDetails()[0].Value, QStringLiteral("15.06.26, 12:00"));
}

}  // namespace
}  // namespace varnholm
