/*
 * Turns poll results into the rows of one list and keeps its loading, error and open-card state. A
 * successful result goes through CreateCardVMs into CardVMs; a failure only changes the progress
 * view and leaves the last rows in place. Two members carry state from list to list: cardsById_
 * lets a flight reuse its model, and expandedCard_ remembers which flight is open.
 */
#include "travel/flights/FlightListVM.h"

namespace varnholm {

// Runs in the constructor's initialiser list, so it is static and touches no member. The view
// starts idle and hidden until StartLoading shows it.
std::shared_ptr<ProgressControlVM> FlightListVM::MakeProgress() {
    ProgressStyle style;
    style.LoadingState = ProgressLoadingState::Idle;
    style.LoadingTextKey = QStringLiteral("Flights.Loading");
    style.ErrorHeaderTextKey = QStringLiteral("Flights.ProgressView.ErrorText");
    style.ErrorMessageTextKey = QStringLiteral("Flights.RetryButton.Text");
    style.HorizontalAlignment = HorizontalAlignment::Stretch;
    style.VerticalAlignment = VerticalAlignment::Stretch;
    style.IsVisible = false;
    return std::make_shared<ProgressControlVM>(style);
}

FlightListVM::FlightListVM(rx::Observable<FlightCardsResult> cards, rx::Observable<QString> errorKeys,
                           std::function<void()> reload, const FormatManager& formats)
    : ProgressVm(MakeProgress()), formats_(formats), reload_(std::move(reload)) {
    ProgressVm->RetryClickAction.SetValueAndForceNotify([this] {
        // Calling an empty std::function would throw, so a list without a reload function only
        // shows the loading state.
        if (reload_) {
            reload_();
        }
        StartLoading();
    });
    errorKeys.Subscribe(subscriptions_, [this](const QString& key) { LocalizedErrorKey.SetValue(key); });
    // Comes before the cards are subscribed to, so that a result delivered during the subscription
    // is not covered by the loading state again.
    StartLoading();
    cards.Subscribe(subscriptions_, [this](const FlightCardsResult& result) {
        if (result.IsFailure()) {
            ShowError(result.Failure);
            return;
        }
        StopLoading();
        // The open card is handed on by id, because the rows are matched by flight and not by
        // model.
        std::optional<QString> expandedId;
        if (expandedCard_) {
            expandedId = expandedCard_->Id;
        }
        const FlightCards& cards = *result.Value;
        // The notification is forced because reused models can make the new vector equal to the
        // old one although the cards' contents have changed. Without listed ids, no model of a
        // hidden flight is kept.
        CardVMs.SetValueAndForceNotify(
            CreateCardVMs(cards.shown, expandedId, cards.listedIds ? *cards.listedIds : QSet<QString>()));
    });
}

void FlightListVM::StartLoading() {
    ProgressVm->IsVisible().SetValue(true);
    ProgressVm->LoadingState.SetValue(ProgressLoadingState::Loading);
}

void FlightListVM::StopLoading() {
    ProgressVm->IsVisible().SetValue(false);
    ProgressVm->LoadingState.SetValue(ProgressLoadingState::Idle);
}

void FlightListVM::ShowError(const rx::Error& error) {
    (void)error;  // the poller has logged it; the list shows only that something failed
    ProgressVm->IsVisible().SetValue(true);
    ProgressVm->LoadingState.SetValue(ProgressLoadingState::Error);
}

FlightListVM::Items FlightListVM::CreateCardVMs(const FlightCardStyles& cards,
                                                const std::optional<QString>& expandedCardId,
                                                const QSet<QString>& keptIds) {
    Items items;
    // Leaves room for one divider per eight cards and one more: 16 cards reserve 19 places. More
    // dividers only make the vector grow.
    items.reserve(cards.size() + cards.size() / 8 + 1);
    QHash<QString, std::shared_ptr<FlightCardVM>> models;
    models.reserve(qsizetype(cards.size()));
    std::optional<QString> previousDate;
    std::shared_ptr<FlightCardVM> expanded;
    const auto toggle = [this](const std::shared_ptr<FlightCardVM>& card) { ToggleExpandedFlightCard(card); };
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const QString id = cards[i]->Id();
        const bool isExpanded = expandedCardId && id == *expandedCardId;
        // The index counts cards and not rows, so a divider does not disturb the alternation.
        const ColorName background = i % 2 == 1 ? ColorName::MediumGrayBackground : ColorName::MainText;
        // A flight listed twice gets a model of its own for its second row.
        const bool firstOfFlight = !models.contains(id);
        std::shared_ptr<FlightCardVM> card = firstOfFlight ? cardsById_.value(id) : nullptr;
        if (card) {
            card->Update(cards[i], background, isExpanded, formats_);
        } else {
            card = std::make_shared<FlightCardVM>(cards[i], background, toggle, isExpanded, formats_);
        }
        // Only the first row's model is remembered; a repeated flight's second row gets a new
        // model with each list.
        if (firstOfFlight) {
            models.insert(id, card);
        }
        // Each card is compared with the one before it, so the cards have to arrive grouped by
        // day. Days A, A, B give card, card, divider, card; the first card gets no divider.
        if (previousDate && *previousDate != card->ScheduledDate.Value()) {
            items.push_back(std::make_shared<FlightDayVM>(card->ScheduledDate.Value()));
        }
        // Has to be read before the card is moved into the items, which leaves the pointer null.
        previousDate = card->ScheduledDate.Value();
        if (isExpanded) {
            expanded = card;
        }
        items.push_back(std::move(card));
    }
    // Carries over the models of listed flights that are not shown now. They are not updated here
    // but when their flight is shown again.
    for (auto kept = cardsById_.cbegin(); kept != cardsById_.cend(); ++kept) {
        if (keptIds.contains(kept.key()) && !models.contains(kept.key())) {
            models.insert(kept.key(), kept.value());
        }
    }
    cardsById_ = std::move(models);
    // If the open flight is not among these cards, expandedCard_ stays, so the flight opens again
    // when it returns, unless another card was opened meanwhile.
    if (expanded) {
        expandedCard_ = expanded;  // the open state carries on with the flight
    }
    return items;
}

void FlightListVM::ToggleExpandedFlightCard(const std::shared_ptr<FlightCardVM>& card) {
    // Read first, because the loop below closes this card too.
    const bool wasExpanded = card->ShowDetails.Value();
    for (const ViewModelPtr& item : CardVMs.Value()) {
        if (auto* other = dynamic_cast<FlightCardVM*>(item.get())) {
            other->ShowDetails.SetValue(false);
        }
    }
    if (!wasExpanded) {
        card->ShowDetails.SetValue(true);
        expandedCard_ = card;
    } else {
        expandedCard_.reset();
    }
    // Sent after the open states have settled, so that listeners measure the final heights.
    rowHeightsChanged_.OnNext(rx::Unit{});
}

}  // namespace varnholm
