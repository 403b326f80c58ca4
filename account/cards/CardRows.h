#pragma once

#include "account/cards/PaymentCardControlVM.h"

#include <memory>
#include <optional>
#include <vector>

namespace varnholm {

/// The saved-cards screen's rows and the decisions made from them.
class CardRows {
public:
    using Row = std::shared_ptr<PaymentCardControlVM>;

    /// Replaces every row by the new list's, also by an empty list: a deleted card leaves no row.
    void Replace(std::vector<Row> rows) { rows_ = std::move(rows); }
    const std::vector<Row>& Rows() const { return rows_; }

    /// The row of the card the checkout popup had shown, when that card still exists; else null.
    Row RowToHandBack(std::optional<int> previouslySelectedCardId) const;
    /// One rename per row whose name was edited, in row order, with the editor's text as typed.
    std::vector<PaymentCardChangeNameRequest> RenameRequests() const;
    /// Sets every row's edit state.
    void SetEditState(PaymentCardControlEditState state) const;

private:
    std::vector<Row> rows_;
};

}  // namespace varnholm
