/*
 * Checks the prices, dates, receipt rows and JSON forms of parking, premium-lane and car-wash
 * orders, and the picture inside a QR code. The fixture holds the clock at noon UTC on 15 June
 * 2026 and installs a model context on it, so whether an order is current doesn't depend on the
 * machine. The tests read an order from JSON or fill it in by hand, then compare what it computes
 * with literals; amounts are whole cents, so 4000 prints as 40.00 €.
 */
#include "platform/json/Json.h"
#include "platform/time/Clock.h"
#include "services/models/CarWashOrder.h"
#include "services/models/ParkingOrder.h"
#include "services/models/PremiumLaneOrder.h"
#include "tests/services/models/TestModelContext.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QTimeZone>

namespace varnholm {
namespace {

QDateTime Utc(int y, int mo, int d, int h, int mi = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi), QTimeZone::utc());
}

class ParkingPartsTest : public testing::Test {
protected:
    // Declared before the context, which keeps a pointer to it and so must be destroyed first.
    ManualClock clock{Utc(2026, 6, 15, 12)};  // a Monday
    TestModelContext context{&clock};
};

TEST_F(ParkingPartsTest, DurationRoundsUpToWholeDaysAndTheFooterNamesTheActualEnd) {
    // Only {0} is filled in; {x} has to come through untouched.
    context.SetText(QStringLiteral("ParkingReceiptDetails.DurationInfo"), QStringLiteral("Ends {0} {x}"));
    ParkingOrder order;
    order.StartTime = Utc(2026, 6, 15, 10);
    order.EndTime = Utc(2026, 6, 17, 8);
    // 46 hours round up to 2 days, and the actual end becomes the start plus 2 days: 10:00 UTC on
    // the 17th, which the footer prints three hours ahead as 13:00.
    EXPECT_EQ(order.DurationInDays(), 2);
    EXPECT_EQ(order.ActualEndTime(), Utc(2026, 6, 17, 10));
    EXPECT_EQ(order.ShoppingFooter(), QStringLiteral("Ends 17.06.26, 13:00 {x}"));

    // Exactly 48 hours leave nothing to round up, so there is no differing end for a footer to
    // name.
    order.EndTime = Utc(2026, 6, 17, 10);
    EXPECT_EQ(order.DurationInDays(), 2);
    EXPECT_FALSE(order.ShoppingFooter().has_value());
    EXPECT_EQ(order.ParkingPeriodString(), "15.06.2026 - 17.06.2026");

    // A set end replaces the computed one and is what the JSON carries.
    order.SetActualEndTime(Utc(2026, 6, 18, 0));
    EXPECT_EQ(order.ActualEndTime(), Utc(2026, 6, 18, 0));
    EXPECT_TRUE(json::ToJson(order).contains(R"("actualEndTime":"2026-06-18T00:00:00Z")"));
}

TEST_F(ParkingPartsTest, ParkingOrderPricesRowsAndCurrentness) {
    auto order = json::FromJson<ParkingOrder>(
        R"({"startTime": "2026-06-14T10:00:00Z", "endTime": "2026-06-15T11:00:00Z", "parkingHall": "P2", "price": 4000,
            "qrCode": {"message": "", "width": 0, "height": 0}, "actualEndTime": null})");
    order.SetTotalVat(774);
    EXPECT_EQ(order.TotalPrice(), 4000);
    EXPECT_EQ(order.TotalPriceNoVat(), 3226);
    EXPECT_EQ(order.TotalPriceString(), "40.00 €");
    // The order ended at 11:00, an hour before the fixture's noon.
    EXPECT_FALSE(order.IsCurrent());
    ASSERT_EQ(order.ReceiptDetails().size(), 3u);
    EXPECT_EQ(order.ReceiptDetails()[0],
              (ReceiptDetailRow{QStringLiteral("ParkingReceiptDetails.Details.AreaLabel"), QStringLiteral("P2")}));
    EXPECT_EQ(order.ReceiptDetails()[1].Value, QStringLiteral("14.06.26, 13:00"));
    EXPECT_EQ(order.ProductType(), ShoppingCartType::Parking);
    // An empty message holds no picture, yet Texture() still returns an image, black at its
    // corner.
    EXPECT_FALSE(order.QrCode->HasTexture());
    EXPECT_EQ(order.QrCode->Texture().pixelColor(0, 0), QColor(Qt::black));
}

TEST_F(ParkingPartsTest, PremiumLaneTotalsAndRows) {
    PremiumLaneOrder lane(1500, 290);
    lane.PremiumLanePassengers = {{true, "Aino", "Virta", "a@v.fi"}, {false, "Eero", "Virta", ""}};
    // The constructor takes the amounts for one passenger: 2 × 1500 = 3000 and 2 × 290 = 580.
    EXPECT_EQ(lane.TotalPrice(), 3000);
    EXPECT_EQ(lane.TotalVat(), 580);
    EXPECT_EQ(lane.ReceiptDetails()[1], (ReceiptDetailRow{QStringLiteral("Eero Virta"), QStringLiteral("15.00 €")}));
    // A set total overrides the multiplication for the price only; VAT stays at 580, so 2500 - 580
    // = 1920.
    lane.SetTotalPrice(2500);
    EXPECT_EQ(lane.TotalPrice(), 2500);
    EXPECT_EQ(lane.TotalPriceNoVat(), 1920);
    EXPECT_EQ(lane.IconSprite().SpritePath, "Images/Icons/shopping_cart_icon_premium_lane");

    const auto read = json::FromJson<PremiumLaneOrder>(
        R"({"validFrom": "2026-06-15T04:05:00Z", "validTo": "2026-06-15T23:00:00Z", "TotalPrice": 2800, "TotalVat": 99,
            "premiumLaneOrderNames": [{"isPrimary": true, "firstNames": "Aino", "lastName": "Virta"}, {"firstNames": "Eero"}]})");
    // The total price is taken from the JSON but TotalVat 99 is not: VAT is still computed, here
    // to 0, and that 0 is written back.
    EXPECT_EQ(read.TotalPrice(), 2800);
    EXPECT_EQ(read.TotalVat(), 0);
    ASSERT_EQ(read.ReceiptDetails().size(), 2u);
    EXPECT_EQ(read.ReceiptDetails()[0].Value, QStringLiteral(""));
    EXPECT_FALSE(read.PremiumLanePassengers[1].IsValid());
    // The hour appears as sent, in UTC, unlike the parking texts, which run three hours ahead.
    EXPECT_EQ(read.ValidityPeriodStartString(), "15.06.2026 from 04:05");
    EXPECT_EQ(read.ValidityPeriodStartDateString(), "15.06.");
    EXPECT_TRUE(read.IsCurrent());
    EXPECT_TRUE(json::ToJson(read).endsWith(R"("TotalPrice":2800,"TotalVat":0,"ShoppingFooter":null})"));
}

TEST_F(ParkingPartsTest, CarWashTravelsByNameAndShowsItsType) {
    auto wash = json::FromJson<CarWashOrder>(
        R"({"pickupDate": "2026-06-16T08:00:00Z", "washType": "Combined", "model": "Volvo", "price": 4500})");
    EXPECT_EQ(wash.WashType, CarWashType::Combined);
    EXPECT_EQ(wash.TotalPrice(), 4500);
    EXPECT_TRUE(wash.IsCurrent());
    ASSERT_EQ(wash.ReceiptDetails().size(), 1u);
    EXPECT_EQ(wash.ReceiptDetails()[0].Header, QStringLiteral("Addons.CarWash.WashType.ExteriorAndInterior"));
    EXPECT_FALSE(wash.ReceiptDetails()[0].Value.has_value());
    // A value outside the enum gives an empty text.
    EXPECT_EQ(CarWashTypeExtensions::ToTranslatedString(CarWashType(7)), "");
    // The whole text is compared, so the order of the properties counts too, and a missing
    // licensePlate must be written as null.
    EXPECT_EQ(json::ToJson(wash),
              R"({"pickupDate":"2026-06-16T08:00:00Z","washType":"Combined","model":"Volvo","licensePlate":null,)"
              R"("price":4500,"ShoppingFooter":null})");
}

TEST_F(ParkingPartsTest, QrCodeDecodesItsPicture) {
    QImage source(3, 2, QImage::Format_RGB32);
    source.fill(Qt::white);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    source.save(&buffer, "PNG");
    QRCode code{QString::fromLatin1(png.toBase64()), 3, 2};
    EXPECT_TRUE(code.HasTexture());
    EXPECT_EQ(code.Texture().size(), QSize(3, 2));
    code.message = QStringLiteral("bm90IGEgcGljdHVyZQ==");
    // The source was white, so black here shows that Texture() follows the present message and not
    // the picture decoded before.
    EXPECT_EQ(code.Texture().pixelColor(0, 0), QColor(Qt::black));
}

}  // namespace
}  // namespace varnholm
