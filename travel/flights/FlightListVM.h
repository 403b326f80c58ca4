#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "shell/binding/IUIViewModel.h"
#include "shell/localisation/FormatManager.h"
#include "travel/flights/FlightCardVM.h"
#include "travel/flights/FlightDayVM.h"
#include "travel/flights/FlightsResult.h"
#include "ui/progress/ProgressControlVM.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace varnholm {

using FlightCardStyles = std::vector<std::shared_ptr<const IFlightCardStyle>>;
using FlightCardsResult = PollResult<FlightCardStyles>;

/// One tab of the flights screen: loading, error and retry, the cards with day dividers between
/// days, and at most one expanded card, which stays expanded across list updates.
class FlightListVM : public BaseUIViewModel {
public:
    /// A card (FlightCardVM) or a day divider (FlightDayVM).
    using Items = std::vector<ViewModelPtr>;

    FlightListVM(rx::Observable<FlightCardsResult> cards, rx::Observable<QString> errorKeys,
                 std::function<void()> reload, const FormatManager& formats);

    rx::ReactiveProperty<Items> CardVMs;
    rx::ReactiveProperty<std::optional<QString>> LocalizedErrorKey;
    const std::shared_ptr<FlightDayVM> HeaderVM = std::make_shared<FlightDayVM>(QString());
    const std::shared_ptr<FlightDayVM> ScrollOverHeaderVM = std::make_shared<FlightDayVM>(QString());
    const std::shared_ptr<ProgressControlVM> ProgressVm;

    void StartLoading();
    void StopLoading();
    void ShowError(const rx::Error& error);
    /// The list items for the cards: alternating backgrounds, a divider before each new day.
    Items CreateCardVMs(const FlightCardStyles& cards, const std::optional<QString>& expandedCardId);
    /// Opens a closed card and closes every other; tapping the open card closes it.
    void ToggleExpandedFlightCard(const std::shared_ptr<FlightCardVM>& card);
    /// Lets go of the card and key streams; the screen model is finished.
    void Finish() { subscriptions_.Dispose(); }

private:
    static std::shared_ptr<ProgressControlVM> MakeProgress();

    const FormatManager& formats_;
    std::function<void()> reload_;
    std::shared_ptr<FlightCardVM> expandedCard_;
    rx::CompositeDisposable subscriptions_;
};

}  // namespace varnholm
