/*
 * Recomputes the guest total when a row's quantity or the number of places changes, and switches
 * the plus buttons by the result. The rows are plain pointers that the handler does not own, so
 * ClearLoungeProducts has to run before they go away.
 */
#include "shopping/lounge/LoungeAvailabilityHandler.h"

#include "shopping/lounge/LoungeProductView.h"

#include "platform/rx/Merge.h"

namespace varnholm::shopping {

LoungeAvailabilityHandler::LoungeAvailabilityHandler(std::shared_ptr<AvailableSlots> places)
    : slots_(std::move(places)) {
    if (slots_) {
        slotsSubscription_ = slots_->Changed().Subscribe([this](int places) { UpdateAvailableSlots(places); });
    }
    // Changed() reports only later choices, so the current number is read here.
    UpdateAvailableSlots(slots_ ? slots_->Value() : 0);
}

LoungeAvailabilityHandler::~LoungeAvailabilityHandler() {
    slotsSubscription_.Dispose();
    rowTaps_.Dispose();
}

void LoungeAvailabilityHandler::UpdateAvailableSlots(int newAvailableSlots) {
    availableSlots_ = newAvailableSlots;
    // With 4 guests chosen, a day with 4 places resets the rows and one with 5 keeps them.
    if (total_ >= availableSlots_) {
        ResetNumbers();
    }
    UpdateTotal();
}

void LoungeAvailabilityHandler::ResetNumbers() {
    for (LoungeProductView* row : rows_) {
        row->GetNumberSelector()->ResetCurrentNumber();
    }
}

void LoungeAvailabilityHandler::UpdateTotal() {
    total_ = 0;
    for (LoungeProductView* row : rows_) {
        total_ += row->ProductQuantity();
    }
    // Needs the finished sum, hence the second loop.
    const bool canAdd = CanAddMoreGuests();
    for (LoungeProductView* row : rows_) {
        row->GetNumberSelector()->SetIncreaseInteractable(canAdd);
    }
}

void LoungeAvailabilityHandler::AddLoungeProductView(LoungeProductView* productView) {
    if (!productView) {
        return;
    }
    rows_.push_back(productView);
    // Both streams report after the selector has changed its value.
    const NumberSelector* selector = productView->GetNumberSelector();
    rx::Merge(selector->DecreaseStream(), selector->IncreaseStream()).Subscribe(rowTaps_, [this](int) {
        UpdateTotal();
    });
    UpdateTotal();
}

void LoungeAvailabilityHandler::ClearLoungeProducts() {
    // Clear ends the subscriptions but leaves the container usable for the next rows, unlike
    // Dispose.
    rowTaps_.Clear();
    rows_.clear();
    total_ = 0;
}

}  // namespace varnholm::shopping
