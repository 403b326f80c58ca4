#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "shell/binding/IUIViewModel.h"
#include "shell/localisation/FormatManager.h"
#include "travel/flights/FlightCardVM.h"
#include "travel/flights/FlightDayVM.h"
#include "travel/flights/FlightsResult.h"
#include "ui/progress/ProgressControlVM.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace varnholm {

using FlightCardStyles = std::vector<std::shared_ptr<const IFlightCardStyle>>;

/// One tab's cards after the filters, with the ids of every flight of the list they came from:
/// the models of the flights that a filter hides are kept for when it lets them through again.
struct FlightCards {
    FlightCardStyles shown;
    std::shared_ptr<const QSet<QString>> listedIds;
};
using FlightCardsResult = PollResult<FlightCards>;

/// One tab of the flights screen: loading, error and retry, the cards with day dividers between
/// days, and at most one expanded card, which stays expanded across list updates. A flight keeps
/// its card model from list to list, updated in place, so that a poll or a key in the search
/// field changes only what differs.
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
    /// The list items for the cards: alternating backgrounds, a divider before each new day. A card
    /// whose flight already has a model reuses it; models of flights outside `keptIds` are let go.
    Items CreateCardVMs(const FlightCardStyles& cards, const std::optional<QString>& expandedCardId,
                        const QSet<QString>& keptIds = {});
    /// Opens a closed card and closes every other; tapping the open card closes it.
    void ToggleExpandedFlightCard(const std::shared_ptr<FlightCardVM>& card);
    /// After a card has opened or closed, when the rows' heights have changed.
    rx::Observable<rx::Unit> RowHeightsChanged() const { return rowHeightsChanged_.AsObservable(); }
    /// Lets go of the card and key streams; the screen model is finished.
    void Finish() { subscriptions_.Dispose(); }

private:
    static std::shared_ptr<ProgressControlVM> MakeProgress();

    const FormatManager& formats_;
    std::function<void()> reload_;
    std::shared_ptr<FlightCardVM> expandedCard_;
    /// The card model of each flight of the latest list, by flight id.
    QHash<QString, std::shared_ptr<FlightCardVM>> cardsById_;
    rx::Subject<rx::Unit> rowHeightsChanged_;
    rx::CompositeDisposable subscriptions_;
};

}  // namespace varnholm
