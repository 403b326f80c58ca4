/*
 * Checks the store, product and offer models: VAT and names of products, a lounge's bookable days
 * and opening hours, names by language, and when two stores are the same. Objects are mostly read
 * from short JSON texts, which also pins down the property names and how absent or null values are
 * taken. Only the language test installs a model context, since it alone changes the loaded
 * language.
 */
#include "platform/json/Json.h"
#include "services/models/Offer.h"
#include "services/models/ProductModels.h"
#include "services/models/StoreModels.h"
#include "tests/services/models/TestModelContext.h"

#include <gtest/gtest.h>

#include <QTimeZone>

namespace varnholm {
namespace {

QDateTime Utc(int y, int mo, int d, int h, int mi = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi), QTimeZone::utc());
}

TEST(StoreModelsTest, ProductVatNamesAndCartKinds) {
    auto product = json::FromJson<ClickAndCollectProduct>(
        R"({"name": "Bun", "vatAmount": 999, "productContents": [{"vatAmount": 100}, {"vatAmount": 50}], "storeName": null})");
    // The contents decide the VAT when there are any: 100 + 50 = 150, and the product's own 999 is
    // used only once they are cleared.
    EXPECT_EQ(product.ProductVATAmount(), 150);
    EXPECT_EQ(product.FullName(), "Bun");
    product.productContents.clear();
    EXPECT_EQ(product.ProductVATAmount(), 999);
    // With a null store name FullName() was the bare product name; a set one goes in front.
    product.SetStoreName(QStringLiteral("Bakery"));
    EXPECT_EQ(product.FullName(), "Bakery / Bun");
    EXPECT_EQ(product.ShoppingCartProductType(), ShoppingCartType::ClicknCollect);
    EXPECT_EQ(product.MaxQuantity(), 99);
    EXPECT_EQ(OfferProduct().ShoppingCartProductType(), ShoppingCartType::Unknown);
    EXPECT_EQ(ToGoProduct().MaxQuantity(), 10);
    EXPECT_EQ(LoungeProduct().ShoppingCartProductType(), ShoppingCartType::Lounge);
    // Unset discount details are left out of the JSON, not written as null.
    EXPECT_FALSE(json::ToJson(product).contains("discountDetails"));
}

TEST(StoreModelsTest, LoungeBookableDaysAndSlots) {
    // Entry i of counts belongs to the day i days after date, so 14 entries starting on 1 June
    // reach 14 June.
    const auto lounge = json::FromJson<LoungeStore>(
        R"({"StoreId": "L1", "isBehindPassportControl": true,
            "availableSlots": {"date": "2026-06-01T00:00:00Z", "counts": [5, 4, 3, 2, 1, 0, 6, 7, 8, 9, 10, 11, 12, 13]}})");
    EXPECT_TRUE(lounge.IsBehindPassportControl());
    EXPECT_EQ(lounge.FirstBookableDate(), Utc(2026, 6, 1, 0));
    EXPECT_EQ(lounge.LastBookableDate(), Utc(2026, 6, 14, 0));
    // The distance is cut toward zero to whole days: -0.5 becomes 0 and still finds the first
    // count. A full two days before, as on 30 May at 00:00, is out of range.
    EXPECT_EQ(lounge.GetBookableSlotsCount(Utc(2026, 5, 31, 12)), 5);  // twelve hours before the first day
    EXPECT_EQ(lounge.GetBookableSlotsCount(Utc(2026, 6, 2, 23, 59)), 4);
    EXPECT_EQ(lounge.GetBookableSlotsCount(Utc(2026, 6, 14, 9)), 13);
    // Day 14 is one past the last index, 13.
    EXPECT_THROW(lounge.GetBookableSlotsCount(Utc(2026, 6, 15, 0)), std::out_of_range);
    EXPECT_THROW(lounge.GetBookableSlotsCount(Utc(2026, 5, 30, 0)), std::out_of_range);
    // A store without slots throws as well, so callers can't take the absence of data for a count
    // of 0.
    EXPECT_THROW(LoungeStore().GetBookableSlotsCount(Utc(2026, 5, 30, 0)), std::out_of_range);
}

TEST(StoreModelsTest, LoungeHoursOfADay) {
    const auto lounge = json::FromJson<LoungeStore>(R"({"serviceHours": [
        {"openingTime": "2000-01-01T06:30:00Z", "closingTime": "2000-01-01T20:00:00Z",
         "startDate": "2026-06-01T00:00:00Z", "endDate": "2026-06-30T00:00:00Z"},
        {"openingTime": "2000-01-01T08:00:00Z", "closingTime": "2000-01-01T18:15:00Z"},
        null]})");
    // Only the time of day is taken from openingTime and put on the day asked for. At 15:00 on 30
    // June the first entry still applies although its endDate is that midnight, so the last day
    // counts in full.
    EXPECT_EQ(lounge.GetOpeningTime(Utc(2026, 6, 30, 15)), Utc(2026, 6, 30, 6, 30));
    // 2 July is past the first entry's range; the second has no dates and fits any day, and the
    // null entry after it does no harm.
    EXPECT_EQ(lounge.GetClosingTime(Utc(2026, 7, 2, 15)), Utc(2026, 7, 2, 18, 15));
    EXPECT_FALSE(LoungeStore().GetOpeningTime(Utc(2026, 7, 2, 15)).has_value());

    const auto juneOnly = json::FromJson<LoungeStore>(R"({"serviceHours": [
        {"openingTime": "2000-01-01T06:00:00Z", "startDate": "2026-06-01T00:00:00Z", "endDate": "2026-06-30T00:00:00Z"},
        {"openingTime": "2000-01-01T07:00:00Z", "endDate": "2026-06-30T00:00:00Z"}]})");
    EXPECT_EQ(juneOnly.GetOpeningTime(Utc(2026, 7, 2, 15)), Utc(2026, 7, 2, 7));  // none applies: the last
    EXPECT_FALSE(json::ToJson(*juneOnly.serviceHours[1]).contains("startDate"));
}

TEST(StoreModelsTest, OfferingNameFollowsTheLoadedLanguageExactly) {
    TestModelContext context(nullptr, QStringLiteral("fi"));
    auto offering =
        json::FromJson<LoungeOffering>(R"({"name": "Sauna", "offerNames": [{"language": "en", "value": "Sauna EN"}]})");
    EXPECT_EQ(offering.GetNameForCurrentLanguage(), "Sauna");
    // The offering isn't read again and the revision doesn't change, so the name has to be looked
    // up on each call.
    context.SetLanguageCode(QStringLiteral("en"));
    EXPECT_EQ(offering.GetNameForCurrentLanguage(), "Sauna EN");
    // Languages are compared with case: "EN" doesn't match the loaded "en", and the plain name is
    // used instead.
    offering.OfferNames->at(0).Language = QStringLiteral("EN");
    EXPECT_EQ(offering.GetNameForCurrentLanguage(), "Sauna");
}

TEST(StoreModelsTest, StoresAreTheirIdAcrossKinds) {
    ClickAndCollectStore shop;
    LoungeStore lounge;
    shop.StoreId = lounge.StoreId = QStringLiteral("S1");
    EXPECT_TRUE(shop.Equals(&lounge));
    // Stores that compare equal across kinds must also hash alike, or a hashed container would
    // hold both.
    EXPECT_EQ(std::hash<StoreBase>()(shop), std::hash<StoreBase>()(lounge));
    lounge.StoreId = QStringLiteral("s1");
    EXPECT_FALSE(shop == lounge);

    const auto store = json::FromJson<ToGoStore>(
        R"({"StoreId": "T", "image": "https://x/p.png", "toGoHours": {"earliest": "2026-06-15T05:00:00Z"}})");
    EXPECT_EQ(store.ImageURL, "https://x/p.png");
    EXPECT_EQ(store.toGoHours->earliest, Utc(2026, 6, 15, 5));

    const auto offer = json::FromJson<Offer>(
        R"({"id": "o1", "products": [{"quantity": 2, "product": {"name": "Mug", "price": 800}}], "expiryTime": null, "displayTime": 30})");
    EXPECT_EQ(offer.ID, "o1");
    ASSERT_EQ(offer.OrderDetails().size(), 1u);
    // The JSON says nothing of the product's type; being part of an offer sets it.
    EXPECT_EQ(offer.OrderDetails()[0]->Product()->ProductType(), ProductType::OFFER);
    EXPECT_FALSE(offer.ExpiryTimeSeconds.has_value());
}

}  // namespace
}  // namespace varnholm
