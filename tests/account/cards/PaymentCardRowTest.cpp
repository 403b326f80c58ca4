/*
 * Checks the texts shown for a payment card, with blank, short and missing input among the cases,
 * and how a card row compares the name being edited with the one it started from.
 */
#include "account/cards/PaymentCardControlVM.h"
#include "account/cards/PaymentCardText.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

TEST(PaymentCardText, NamesPicturesNumbersAndExpiriesIncludingShortOrMissingValues) {
    // Spaces alone count as no name, so the card type takes its place.
    EXPECT_EQ(PaymentCardText::NameOrType(QStringLiteral("   "), QStringLiteral("visa")), QStringLiteral("visa"));
    EXPECT_EQ(PaymentCardText::NameOrType(QStringLiteral("Work"), QStringLiteral("visa")), QStringLiteral("Work"));
    EXPECT_EQ(PaymentCardText::ShownName(QString()), QStringLiteral("Untitled"));

    // Capitals in the brand do not matter for finding its logo. An unknown or empty brand gets the
    // general card picture.
    EXPECT_EQ(PaymentCardText::BrandPicture(QStringLiteral("MasterCard")),
              QStringLiteral("Images/Icons/mastercard-logo"));
    EXPECT_EQ(PaymentCardText::BrandPicture(QStringLiteral("VISA")), QStringLiteral("Images/Icons/visa-logo"));
    EXPECT_EQ(PaymentCardText::BrandPicture(QStringLiteral("Amex")), QStringLiteral("Images/Icons/big-credit-card"));
    EXPECT_EQ(PaymentCardText::BrandPicture(QString()), QStringLiteral("Images/Icons/big-credit-card"));

    // Shows the last four characters, so 424242******4242 ends in 4242. A shorter number is shown
    // whole, and an empty one gives an empty text without asterisks.
    EXPECT_EQ(PaymentCardText::MaskedNumber(QStringLiteral("4101")), QStringLiteral("***** 4101"));
    EXPECT_EQ(PaymentCardText::MaskedNumber(QStringLiteral("424242******4242")), QStringLiteral("***** 4242"));
    EXPECT_EQ(PaymentCardText::MaskedNumber(QStringLiteral("42")), QStringLiteral("***** 42"));
    EXPECT_EQ(PaymentCardText::MaskedNumber(QString()), QString());

    struct Case {
        const char* month;
        const char* year;
        const char* expected;
    };
    // The year is cut to its last two digits: 2026 gives 26, and 29 stays as it is. A one-digit
    // year or a missing part gives an empty text and not half a date.
    for (const Case& c : std::vector<Case>{
             {"07", "2026", "07/26"}, {"12", "29", "12/29"}, {"07", "6", ""}, {"07", "", ""}, {"", "2026", ""}}) {
        EXPECT_EQ(PaymentCardText::Expiry(QString::fromUtf8(c.month), QString::fromUtf8(c.year)),
                  QString::fromUtf8(c.expected))
            << c.month << "/" << c.year;
    }
}

TEST(PaymentCardControlVM, RenamingTracksWhetherTheNameChanged) {
    PaymentCard card;
    card.TokenId = 4102;
    card.CardName = QStringLiteral("Travel");
    card.Type = QStringLiteral("visa");
    card.ExpireMonth = QStringLiteral("07");
    card.ExpireYear = QStringLiteral("2026");
    PaymentCardControlVM row(card, false);
    EXPECT_FALSE(row.ShouldShowDefaultStateFooter.Value());
    EXPECT_EQ(row.EditState.Value(), PaymentCardControlEditState::Disabled);

    // One click leads from Disabled straight to editing, with the editor holding the current name.
    row.EditButtonClicked();
    EXPECT_EQ(row.EditState.Value(), PaymentCardControlEditState::EnabledEditingName);
    auto editor = row.EditNameVM.Value();
    EXPECT_EQ(editor->Text.Value(), QStringLiteral("Travel"));
    EXPECT_FALSE(row.IsNameEdited.Value());
    editor->Text.SetValue(QStringLiteral("Travels"));
    EXPECT_TRUE(row.IsNameEdited.Value());
    // The flag follows a comparison with the starting name, so typing that name again turns it
    // off.
    editor->Text.SetValue(QStringLiteral("Travel"));
    EXPECT_FALSE(row.IsNameEdited.Value());
    // An empty text differs from Travel, so clearing counts as an edit.
    row.EditBoxClearClicked();
    EXPECT_TRUE(row.IsNameEdited.Value());

    // The editor is empty by now, yet the card made from the row still has its old name: text in
    // the editor is not written back to the row's name.
    const PaymentCard back = row.ToPaymentCard();
    EXPECT_EQ(back.TokenId, 4102);
    EXPECT_EQ(back.CardName, QStringLiteral("Travel"));
}

}  // namespace
}  // namespace varnholm
