/*
 * Answers the saved-cards screen's questions by walking its rows in order, and passes a new edit
 * state on to them.
 */
#include "account/cards/CardRows.h"

namespace varnholm {

CardRows::Row CardRows::RowToHandBack(std::optional<int> previouslySelectedCardId) const {
    if (!previouslySelectedCardId) {
        return nullptr;
    }
    for (const Row& row : rows_) {
        // Compared by token id, because a reload makes new row objects for the same cards.
        if (row->TokenId.Value() == *previouslySelectedCardId) {
            return row;
        }
    }
    return nullptr;
}

std::vector<PaymentCardChangeNameRequest> CardRows::RenameRequests() const {
    std::vector<PaymentCardChangeNameRequest> requests;
    for (const Row& row : rows_) {
        if (row->IsNameEdited.Value()) {
            requests.push_back({row->EditNameVM.Value()->Text.Value(), row->TokenId.Value()});
        }
    }
    return requests;
}

// const protects the vector, not the rows it points to.
void CardRows::SetEditState(PaymentCardControlEditState state) const {
    for (const Row& row : rows_) {
        row->EditState.SetValue(state);
    }
}

}  // namespace varnholm
