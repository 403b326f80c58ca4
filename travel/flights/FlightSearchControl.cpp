/*
 * Binds the flights header to its view model and moves it between a folded and a wide layout.
 * Taps, loss of focus and the clear button go through SetEditing, which changes editing_; the
 * subscription to editing_ then runs ApplyEditing, which adjusts the field and starts the motion.
 * Search text and date are written to the view model, and the date label and the clear buttons
 * follow from its properties.
 */
#include "travel/flights/FlightSearchControl.h"

#include "platform/rx/CombineLatest.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/ValueTween.h"
#include "shell/util/RunningTweens.h"
#include "travel/common/Palette.h"

namespace varnholm {

void FlightSearchControl::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    FlightSearchVM& vm = *ViewModel();
    // Both values are recorded before ApplyEditing, which computes its targets from them. They
    // have to be the folded layout, since folding returns to exactly these values.
    baseSize_ = _searchContainer->SizeDelta();
    baseAnchor_ = _dateContainer->AnchoredPosition();
    editing_.SetValue(false);
    ApplyEditing(false);
    // The pending fold captures this control, so it is cancelled with the bindings. Setting an
    // empty disposable drops it and leaves the holder ready for the next binding.
    bindings.Add(rx::Disposable([this] {
        motion_.Clear();
        fold_.Set(rx::Disposable());
    }));

    editing_.AsObservable().Subscribe(bindings, [this](const bool& editing) { ApplyEditing(editing); });
    _searchRegion->Clicked().Subscribe(bindings, [this](const rx::Unit&) {
        // Taps while the field is wide, or still moving, are ignored.
        if (!editing_.Value() && _searchContainer->SizeDelta() == baseSize_) {
            SetEditing(true);
        }
    });
    _searchField->FocusChanged().Subscribe(bindings, [this](const bool& focused) {
        if (focused) {
            // Focus that returns within the delay cancels the fold, and the header stays wide.
            fold_.Set(rx::Disposable());
            return;
        }
        if (auto* scene = Object() ? Object()->GetScene() : nullptr) {
            fold_.Set(
                scene->GetClock().Schedule(std::chrono::milliseconds(FoldDelayMs), [this] { SetEditing(false); }));
        }
    });
    _clearSearchButton->Clicked().Subscribe(bindings, [this](const rx::Unit&) {
        _searchField->SetText(QString());
        if (const auto search = ViewModel()) {
            search->SearchString.SetValue(QString());  // a text set from code raises no change of its own
        }
        _searchField->DeactivateInputField();
        // Folds at once. If the loss of focus also schedules a fold, that one finds editing_
        // already false and changes nothing.
        SetEditing(false);
    });

    // Captured weakly, so the bindings do not keep the view model alive.
    const std::weak_ptr<FlightSearchVM> weak = ViewModel();
    _searchField->ValueChanged().Subscribe(bindings, [weak](const QString& text) {
        if (const auto search = weak.lock()) {
            search->SearchString.SetValue(text);
        }
    });
    // The clear button shows while editing, even with no text, and also when folded over a text:
    // folded with "abc" shows it, folded with an empty or unset text hides it.
    rx::CombineLatest(editing_.AsObservable(), vm.SearchString.AsObservable())
        .Subscribe(bindings, [this](const std::tuple<bool, std::optional<QString>>& state) {
            const auto& [editing, text] = state;
            _clearSearchButton->Object()->SetActive(editing || (text && !text->isEmpty()));
        });

    _dateRegion->Clicked().Subscribe(bindings, [weak](const rx::Unit&) {
        if (const auto search = weak.lock()) {
            search->OnDateTapped();
        }
    });
    vm.FlightDate.Subscribe(bindings, [this](const std::optional<FlightDate>& date) {
        _dateLabel->SetLocalizedKey(date ? QStringLiteral("DateLabel.") + FlightDateName(*date)
                                         : QStringLiteral("Flights.Filter.DatePlaceholder"));
        _clearDateButton->Object()->SetActive(date.has_value());
    });
    // Clearing only empties the property; the subscription above then restores the placeholder and
    // hides this button.
    _clearDateButton->Clicked().Subscribe(bindings, [weak](const rx::Unit&) {
        if (const auto search = weak.lock()) {
            search->FlightDate.SetValue(std::nullopt);
        }
    });
}

// The check keeps a repeated request away from the property, so the motion is not started again
// for a state already reached.
void FlightSearchControl::SetEditing(bool editing) {
    if (editing_.Value() != editing) {
        editing_.SetValue(editing);
    }
}

void FlightSearchControl::ApplyEditing(bool editing) {
    _searchPlaceholder->SetLocalizedKey(editing ? QStringLiteral("Flights.Filter.SearchPlaceholderLong")
                                                : QStringLiteral("Flights.Filter.SearchPlaceholderShort"));
    _searchPlaceholderText->SetColor(PaletteColor(editing ? ColorName::MediumGray : ColorName::BrightBlue));
    // Read-only is lifted before the field is activated, so it can take text from the moment it
    // has focus.
    _searchField->SetReadOnly(!editing);
    if (editing) {
        _searchField->ActivateInputField();
    }
    // The search field spans the header between its margins; the day filter slides out by as much.
    // The field may stretch with the header, so its size is what it adds to its anchors' span.
    const double rootWidth = _rootContainer->Size().x();
    const double margin = _searchContainer->AnchoredPosition().x();
    const double span = rootWidth * (_searchContainer->AnchorMax().x() - _searchContainer->AnchorMin().x());
    // The span is taken off because the anchors already provide it. With a root width of 400, a
    // margin of 16 and anchors at 0 and 0.5, the span is 200 and the size becomes 168; together
    // they give 368, which is 400 less both margins.
    const QPointF size = editing ? QPointF(rootWidth - 2 * margin - span, baseSize_.y()) : baseSize_;
    const QPointF anchor = editing ? QPointF(baseAnchor_.x() + rootWidth, baseAnchor_.y()) : baseAnchor_;
    // An unfinished motion is dropped first, so that widening and folding do not pull the same
    // objects in opposite directions.
    motion_.Clear();
    const auto tweens = RunningTweens();
    // Without a tween runner the targets are set directly, and the layout ends up the same.
    if (!tweens) {
        _searchContainer->SetSizeDelta(size);
        _dateContainer->SetAnchoredPosition(anchor);
        return;
    }
    // The tweens hold these guarded pointers and check them on each access, because a container
    // can be gone before its motion ends.
    const scene::ScenePtr<scene::SceneObject> search(_searchContainer);
    const scene::ScenePtr<scene::SceneObject> date(_dateContainer);
    tweens->Play(tween::To<QPointF>([search] { return search ? search->SizeDelta() : QPointF(); },
                                    [search](const QPointF& value) {
                                        if (search) {
                                            search->SetSizeDelta(value);
                                        }
                                    },
                                    size, tween::Seconds(AnimationSeconds)),
                 motion_);
    // Uses the same duration as the search field, so that the two move together.
    tweens->Play(tween::To<QPointF>([date] { return date ? date->AnchoredPosition() : QPointF(); },
                                    [date](const QPointF& value) {
                                        if (date) {
                                            date->SetAnchoredPosition(value);
                                        }
                                    },
                                    anchor, tween::Seconds(AnimationSeconds)),
                 motion_);
}

}  // namespace varnholm
