/*
 * Checks three sets of parking rules as plain functions, with no app around them: how many days a
 * stay counts, which member numbers are valid, and how halls are joined with their prices and
 * pictures. The first two run tables of cases; the last builds halls, price rows and a sprite
 * sheet by hand and inspects the joined list.
 */
#include "parking/common/QuendraParkingOrderUtils.h"
#include "parking/contact/VidevodIvovMemberId.h"
#include "parking/places/ParkingHallAndDetails.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace varnholm {
namespace {

QDateTime Utc(int month, int day, int hour, int minute) {
    return QDateTime(QDate(2026, month, day), QTime(hour, minute), QTimeZone::utc());
}

TEST(ParkingRulesTest, ParkingDaysCountStartedLocalDays) {
    // A started day counts as a whole one, measured on the local clock. From 28 March 10:00 to 29
    // March 09:30 is 23.5 hours in UTC but 24.5 locally, hence 2 days; in October 24.5 hours
    // shrink to 23.5, hence 1.
    const struct {
        QDateTime start;
        QDateTime end;
        int days;
    } cases[] = {
        {Utc(6, 1, 10, 0), Utc(6, 8, 10, 0), 7},
        {Utc(6, 1, 10, 0), Utc(6, 8, 10, 1), 8},
        {Utc(6, 1, 10, 0), Utc(6, 1, 10, 1), 1},
        // Across the change to summer time the local stay is an hour longer than in UTC.
        {Utc(3, 28, 10, 0), Utc(3, 29, 9, 30), 2},
        // Across the change back an hour shorter.
        {Utc(10, 24, 10, 0), Utc(10, 25, 10, 30), 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QuendraParkingOrderUtils::CalculateParkingDays(c.start, c.end), c.days)
            << c.start.toString(Qt::ISODate).toStdString() << " to " << c.end.toString(Qt::ISODate).toStdString();
    }
}

TEST(ParkingRulesTest, MemberNumbersNeedNineDigitsWithTheirCheckDigit) {
    // Empty text is valid, so a blank field blocks nothing. The AY prefix is accepted in either
    // case, with or without a space. Nine characters alone are not enough: a sign in front or a
    // letter at the end fails.
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"", true},
        {"123456782", true},
        {"123456781", false},
        {"12345678", false},
        {"1234567820", false},
        {"-12345678", false},
        {"AY 123456782", true},
        {"ay123456782", true},
        {"+23456781", false},
        {"000000000", true},
        {"12345678a", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VidevodIvovMemberId::ValidateVidevodIvovMemberId(QString::fromLatin1(c.text)), c.valid) << c.text;
    }
    EXPECT_EQ(VidevodIvovMemberId::CleanVidevodIvovMemberId(QStringLiteral("AY 123456782")),
              QStringLiteral("123456782"));
    EXPECT_EQ(VidevodIvovMemberId::CleanVidevodIvovMemberId(QStringLiteral("123456782")), QStringLiteral("123456782"));
    // An absent number stays absent and does not become empty text.
    EXPECT_FALSE(VidevodIvovMemberId::CleanVidevodIvovMemberId(std::nullopt).has_value());
}

TEST(ParkingRulesTest, HallsJoinTheirOwnRowsAndIconsByName) {
    EXPECT_EQ(ParkingHallAndDetails::HallNameToIconName(QStringLiteral("P1")), QStringLiteral("parking-area-1.png"));
    // Each capital P is replaced, not just the leading one, which is why "Premium" changes too.
    EXPECT_EQ(ParkingHallAndDetails::HallNameToIconName(QStringLiteral("P5 Premium")),
              QStringLiteral("parking-area-5 parking-area-remium.png"));

    auto hall = [](const char* name) {
        auto value = std::make_shared<ParkingHall>();
        value->Name = QString::fromLatin1(name);
        return value;
    };
    auto row = [](const char* name, int days) {
        auto value = std::make_shared<ParkingPrice>();
        value->ParkingHall = QString::fromLatin1(name);
        value->Duration = days;
        return value;
    };
    SpriteSheetData sheet;
    sheet.Data = QByteArray("sheet");
    // Differs in case from the icon name of P2, and the join must still find it.
    sheet.SpriteMap.sprites.push_back({QStringLiteral("Parking-Area-2.png"), {4, 8, 16, 16}});
    const auto joined = ParkingHallAndDetails::Join({hall("P1"), hall("P2"), nullptr, hall("p2")}, sheet,
                                                    {row("P2", 1), row("P2", 2), row("P1", 1), row("P3", 1)});
    // The null entry and the second "p2" are left out, and the row for P3 creates no hall of its
    // own.
    ASSERT_EQ(joined.size(), 2u);
    EXPECT_EQ(joined[0].Hall->Name, QStringLiteral("P1"));
    EXPECT_EQ(joined[0].Prices.size(), 1u);
    EXPECT_TRUE(joined[0].SpriteModel.SpriteData.isEmpty());
    EXPECT_EQ(joined[1].Hall->Name, QStringLiteral("P2"));
    EXPECT_EQ(joined[1].Prices.size(), 2u);
    EXPECT_EQ(joined[1].SpriteModel.SpriteData, QByteArray("sheet"));
    EXPECT_EQ(joined[1].SpriteModel.SpriteCoordinates, (SpriteRect{4, 8, 16, 16}));
}

}  // namespace
}  // namespace varnholm
