/*
 * Checks which row CardRows hands back after its list was replaced, and which edited names it
 * turns into rename requests.
 */
#include "account/cards/CardRows.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

CardRows::Row Row(int tokenId, const char* name) {
    PaymentCard card;
    card.TokenId = tokenId;
    card.CardName = QString::fromUtf8(name);
    card.Type = QStringLiteral("visa");
    return std::make_shared<PaymentCardControlVM>(card, nullptr, nullptr);
}

TEST(CardRows, ADeletedCardIsNeverHandedBackAndAnEmptyListClearsTheRows) {
    CardRows rows;
    rows.Replace({Row(4101, "Home"), Row(4102, "Work")});
    // An assertion that ends the test, because the next line dereferences the row.
    ASSERT_TRUE(rows.RowToHandBack(4102));
    EXPECT_EQ(rows.RowToHandBack(4102)->Name.Value(), QStringLiteral("Work"));
    // Having no earlier card is a valid input and gives no row.
    EXPECT_FALSE(rows.RowToHandBack(std::nullopt));

    rows.Replace({Row(4101, "Home")});  // 4102 was deleted meanwhile
    EXPECT_FALSE(rows.RowToHandBack(4102));
    rows.Replace({});
    EXPECT_TRUE(rows.Rows().empty());
    EXPECT_FALSE(rows.RowToHandBack(4101));
}

TEST(CardRows, RenamesGoOutInRowOrderOnlyForEditedNames) {
    CardRows rows;
    rows.Replace({Row(4101, "Home"), Row(4102, "Work"), Row(4103, "Spare")});
    rows.SetEditState(PaymentCardControlEditState::Enabled);
    EXPECT_EQ(rows.Rows()[1]->EditState.Value(), PaymentCardControlEditState::Enabled);
    // Edit mode alone makes no request; a name has to change first.
    EXPECT_TRUE(rows.RenameRequests().empty());

    // Edited from the last row to the first, so the order 4101, 4103 expected below can come only
    // from the rows and not from the order of editing.
    for (int i : {2, 0}) {
        rows.Rows()[i]->EnterEditMode();
        rows.Rows()[i]->EditNameVM.Value()->Text.SetValue(QStringLiteral("Renamed %1").arg(i));
    }
    rows.Rows()[1]->EnterEditMode();  // opened, and left as it was
    const auto requests = rows.RenameRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].TokenId, 4101);
    EXPECT_EQ(requests[0].CardName, QStringLiteral("Renamed 0"));
    EXPECT_EQ(requests[1].TokenId, 4103);
}

}  // namespace
}  // namespace varnholm
