/*
 * Checks the checkout's text lookups: shortening item titles, naming cart types for analytics and
 * choosing the text keys for a refused payment.
 */
#include "account/checkout/CheckoutTexts.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

TEST(CheckoutTexts, TitlesAreCutPastSixteenCharactersCountingCharactersNotBytes) {
    // Exactly 16 characters pass unchanged; a longer title keeps its first 16 and gains three
    // dots, so the result is then 19 long.
    EXPECT_EQ(CheckoutTexts::ItemTitle(QStringLiteral("Lounge / Day pas")), QStringLiteral("Lounge / Day pas"));
    EXPECT_EQ(CheckoutTexts::ItemTitle(QStringLiteral("Lounge / Day pass 1")), QStringLiteral("Lounge / Day pas..."));
    // The 16 characters kept here take 21 bytes in UTF-8, so a limit counted in bytes would cut
    // earlier.
    EXPECT_EQ(CheckoutTexts::ItemTitle(QStringLiteral("Ääkkösiä ja öljyä lounge")),
              QStringLiteral("Ääkkösiä ja öljy..."));
    EXPECT_EQ(CheckoutTexts::ItemTitle(QString()), QString());
}

TEST(CheckoutTexts, KindsAndRefusalsMapToTheirNames) {
    EXPECT_EQ(CheckoutTexts::ShoppingAnalyticsName(ShoppingCartType::PreOrder), QStringLiteral("To Go"));
    EXPECT_EQ(CheckoutTexts::ShoppingAnalyticsName(ShoppingCartType::Parking), QStringLiteral("parking"));
    EXPECT_EQ(CheckoutTexts::ShoppingAnalyticsName(ShoppingCartType::Unknown), QStringLiteral("unknown"));
    EXPECT_EQ(CheckoutTexts::FailureKeys(PaymentErrorCode::LoungeFull)->first,
              QStringLiteral("LoungeOrder.AvailabilityFail.Title"));
    EXPECT_EQ(CheckoutTexts::FailureKeys(PaymentErrorCode::PaymentFailed)->second,
              QStringLiteral("Payment.Fail.Description"));
    // A code without texts gives an empty result, so a caller has to test it before reading either
    // key.
    EXPECT_FALSE(CheckoutTexts::FailureKeys(PaymentErrorCode(7)));
}

}  // namespace
}  // namespace varnholm
