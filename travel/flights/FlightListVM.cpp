#include "travel/flights/FlightListVM.h"

namespace varnholm {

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
        if (reload_) {
            reload_();
        }
        StartLoading();
    });
    errorKeys.Subscribe(subscriptions_, [this](const QString& key) { LocalizedErrorKey.SetValue(key); });
    StartLoading();
    cards.Subscribe(subscriptions_, [this](const FlightCardsResult& result) {
        if (result.IsFailure()) {
            ShowError(result.Failure);
            return;
        }
        StopLoading();
        std::optional<QString> expandedId;
        if (expandedCard_) {
            expandedId = expandedCard_->Id;
        }
        CardVMs.SetValueAndForceNotify(CreateCardVMs(*result.Value, expandedId));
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
                                                const std::optional<QString>& expandedCardId) {
    Items items;
    items.reserve(cards.size() + cards.size() / 8 + 1);
    std::optional<QString> previousDate;
    std::shared_ptr<FlightCardVM> expanded;
    const auto toggle = [this](const std::shared_ptr<FlightCardVM>& card) { ToggleExpandedFlightCard(card); };
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const bool isExpanded = expandedCardId && cards[i]->Id() == *expandedCardId;
        const ColorName background = i % 2 == 1 ? ColorName::MediumGrayBackground : ColorName::MainText;
        auto card = std::make_shared<FlightCardVM>(cards[i], background, toggle, isExpanded, formats_);
        if (previousDate && *previousDate != card->ScheduledDate.Value()) {
            items.push_back(std::make_shared<FlightDayVM>(card->ScheduledDate.Value()));
        }
        previousDate = card->ScheduledDate.Value();
        if (isExpanded) {
            expanded = card;
        }
        items.push_back(std::move(card));
    }
    if (expanded) {
        expandedCard_ = expanded;  // the new model of the same flight carries the open state on
    }
    return items;
}

void FlightListVM::ToggleExpandedFlightCard(const std::shared_ptr<FlightCardVM>& card) {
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
}

}  // namespace varnholm
