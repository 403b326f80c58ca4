/*
 * Shows flight cards and day dividers in a recycling scroller, with a sticky day header and a
 * progress or error view. New items from the view model are copied into items_, and Reload then
 * works out rowTops_ and has the scroller load its rows through the data source methods. Scrolling
 * and reloading both end in UpdateStickyHeader, which needs items_ and rowTops_ to describe the
 * same rows. A tap on retry runs the action held by the progress view model.
 */
#include "travel/flights/FlightListControl.h"

#include "platform/rx/CombineLatest.h"
#include "platform/rx/Map.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/ValueTween.h"
#include "shell/util/RunningTweens.h"
#include "travel/flights/FlightCardCellView.h"
#include "travel/flights/FlightCardControl.h"
#include "travel/flights/FlightDayDividerCellView.h"

namespace varnholm {

int FlightListControl::GetNumberOfCells(widgets::RecyclingList&) {
    return static_cast<int>(items_.size());
}

double FlightListControl::GetCellViewSize(widgets::RecyclingList&, int dataIndex) {
    const auto& item = items_[static_cast<std::size_t>(dataIndex)];
    if (const auto* card = dynamic_cast<const FlightCardVM*>(item.get())) {
        return card->ShowDetails.Value() ? FlightCardControl::ExpandedHeight : FlightCardControl::CollapsedHeight;
    }
    return FlightDayControl::Height;
}

scene::SceneObject* FlightListControl::GetCellView(widgets::RecyclingList& list, int dataIndex, int) {
    const ViewModelPtr& item = items_[static_cast<std::size_t>(dataIndex)];
    if (auto card = std::dynamic_pointer_cast<FlightCardVM>(item)) {
        scene::SceneObject* row = list.GetCellView(QString::fromLatin1(CardRowTemplate));
        auto* cell = row ? row->GetComponent<FlightCardCellView>() : nullptr;
        if (FlightCardControl* control = cell ? cell->RowControl() : nullptr) {
            control->SetViewModel(std::move(card));
        }
        return row;
    }
    scene::SceneObject* row = list.GetCellView(QString::fromLatin1(DayRowTemplate));
    auto* cell = row ? row->GetComponent<FlightDayDividerCellView>() : nullptr;
    if (FlightDayControl* control = cell ? cell->RowControl() : nullptr) {
        control->SetViewModel(std::dynamic_pointer_cast<FlightDayVM>(item));
    }
    return row;
}

void FlightListControl::OnViewModelChanged(const std::shared_ptr<FlightListVM>&,
                                           const std::shared_ptr<FlightListVM>& newValue) {
    if (!newValue) {
        return;
    }
    // The pinned header and the one that slides over it have view models of their own, so they can
    // show two different dates while the day changes.
    _header->SetViewModel(newValue->HeaderVM);
    _scrollOverHeader->SetViewModel(newValue->ScrollOverHeaderVM);
}

void FlightListControl::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    FlightListVM& vm = *ViewModel();
    _scroller->SetDataSource(this);
    // Runs when the bindings are released: without items the control reports 0 rows, and the
    // scroller no longer has it as data source.
    bindings.Add(rx::Disposable([this] {
        items_.clear();
        _scroller->SetDataSource(nullptr);
    }));

    vm.CardVMs.Subscribe(bindings, [this](const FlightListVM::Items& items) {
        // Copied because the scroller asks for sizes and views by index later on; the indices must
        // match this list until the next reload.
        items_ = items;
        Reload();
    });
    // A card that opens or closes changes its row's height: the rows below move with it.
    vm.RowHeightsChanged().Subscribe(bindings, [this](const rx::Unit&) { Reload(); });
    vm.LocalizedErrorKey.Subscribe(bindings, [this](const std::optional<QString>& key) {
        _localizedErrorKey->SetLocalizedKey(key.value_or(QString()));
    });
    // While progress shows, both containers are off; otherwise exactly one is on: flights when
    // there are items, the error when there are none.
    rx::CombineLatest(
        vm.CardVMs.AsObservable() | rx::Map([](const FlightListVM::Items& items) { return !items.empty(); }),
        vm.ProgressVm->IsVisible().AsObservable())
        .Subscribe(bindings, [this](const std::tuple<bool, bool>& state) {
            const auto& [hasItems, progressShown] = state;
            _flightsContainer->SetActive(hasItems && !progressShown);
            _errorContainer->SetActive(!hasItems && !progressShown);
        });
    _scroller->Scrolled().Subscribe(bindings, [this](const double&) { UpdateStickyHeader(); });
    BindProgress(bindings);
}

void FlightListControl::BindProgress(rx::CompositeDisposable& bindings) {
    ProgressControlVM& progress = *ViewModel()->ProgressVm;
    progress.IsVisible().Subscribe(bindings, [this](const bool& shown) { _progressRoot->SetActive(shown); });
    progress.LoadingTextKey.Subscribe(bindings, [this](const std::optional<QString>& key) {
        _loadingLabel->SetLocalizedKey(key.value_or(QString()));
    });
    progress.ErrorHeaderTextKey.Subscribe(bindings, [this](const std::optional<QString>& key) {
        _errorHeaderLabel->SetLocalizedKey(key.value_or(QString()));
    });
    progress.ErrorMessageTextKey.Subscribe(bindings, [this](const std::optional<QString>& key) {
        _errorMessageLabel->SetLocalizedKey(key.value_or(QString()));
    });
    progress.LoadingState.Subscribe(bindings, [this](const ProgressLoadingState& state) {
        _loadingRoot->SetActive(state == ProgressLoadingState::Loading);
        _errorRoot->SetActive(state == ProgressLoadingState::Error);
        // Releases the running spin on each state value, so leaving Loading stops it and entering
        // Loading again does not add a second one.
        spin_.Set(rx::Disposable());
        const auto tweens = RunningTweens();
        if (state == ProgressLoadingState::Loading && tweens) {
            // The tween is run outside this control, so its callbacks hold a guarded pointer and
            // test it before use.
            const scene::ScenePtr<scene::SceneObject> spinner(_spinner);
            auto turn = tween::To<double>([spinner] { return spinner ? spinner->LocalRotation() : 0.0; },
                                          [spinner](const double& degrees) {
                                              if (spinner) {
                                                  spinner->SetLocalRotation(degrees);
                                              }
                                          },
                                          -360.0, tween::Seconds(1.0));
            turn->SetEase(QEasingCurve::Linear).SetLoops(tween::Tween::kInfinite);
            turn->OnPlay([spinner] {
                if (spinner) {
                    // From 0 to -360 is one full turn per second; starting at a leftover -90 would
                    // cover just 270 degrees and jump at the loop.
                    spinner->SetLocalRotation(0);
                }
            });
            spin_.Set(tweens->Play(turn));
        }
    });
    const std::weak_ptr<FlightListVM> weak = ViewModel();
    _retryButton->Clicked().Subscribe(bindings, [weak](const rx::Unit&) {
        const auto list = weak.lock();
        if (list && list->ProgressVm->RetryClickAction.Value()) {
            // The local copy stays valid if the retry itself replaces RetryClickAction while it
            // runs.
            const auto retry = list->ProgressVm->RetryClickAction.Value();
            retry();
        }
    });
}

void FlightListControl::Reload() {
    // With a top padding of 10, a divider, an open card and a closed one start at 10, 40 and 280.
    // The tops must be ready before ReloadData, since a scroll event during the reload would read
    // them.
    rowTops_.clear();
    rowTops_.reserve(items_.size());
    double top = _scroller->PaddingTop();
    for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
        rowTops_.push_back(top);
        top += GetCellViewSize(*_scroller, i);
    }
    _scroller->ReloadData(true);
    UpdateStickyHeader();
}

void FlightListControl::UpdateStickyHeader() {
    const auto vm = ViewModel();
    if (!vm) {
        return;
    }
    // The sticky header covers the top of the view; the row that counts is the one just below it.
    const double position = _scroller->ScrollPosition();
    // Pulled past the top, the position is negative: the lookup then uses 0, while the offset
    // further down keeps the raw value and lets the sliding header follow its divider.
    const int index = _scroller->GetCellViewIndexAtPosition(std::max(0.0, position) + FlightDayControl::Height);
    if (index < 0 || index >= static_cast<int>(items_.size())) {
        return;
    }
    scene::SceneObject* sliding = _scrollOverHeader->Object();
    if (const auto* card = dynamic_cast<const FlightCardVM*>(items_[static_cast<std::size_t>(index)].get())) {
        sliding->SetActive(false);
        vm->HeaderVM->Date.SetValue(card->ScheduledDate.Value());
        return;
    }
    // With the divider's top at 270 and a position of 250, the lookup at 280 finds the divider and
    // the offset is 250 - 270 = -20; at position 270 it reaches 0.
    const auto* divider = dynamic_cast<const FlightDayVM*>(items_[static_cast<std::size_t>(index)].get());
    // The new day's header rides on its divider up over the sticky one, until the day's first card
    // reaches the sticky header and that takes the new date.
    sliding->SetAnchoredPosition(
        {sliding->AnchoredPosition().x(), std::min(0.0, position - rowTops_[static_cast<std::size_t>(index)])});
    sliding->SetActive(true);
    vm->ScrollOverHeaderVM->Date.SetValue(divider->Date.Value());
    if (index > 0) {
        if (const auto* above = dynamic_cast<const FlightCardVM*>(items_[static_cast<std::size_t>(index - 1)].get())) {
            // Until the new day takes over, the sticky header keeps the day of the card above;
            // this also brings the older date back when scrolling up.
            vm->HeaderVM->Date.SetValue(above->ScheduledDate.Value());
        }
    }
}

void FlightListControl::OnDestroying() {
    spin_.Dispose();
    // The scroller was given a plain pointer to this control as its data source, so that is
    // cleared before the base class does its own part.
    if (_scroller) {
        _scroller->SetDataSource(nullptr);
    }
    CustomControl<FlightListVM>::OnDestroying();
}

}  // namespace varnholm
