/*
 * Connects a flight card's widgets to its view model and animates the details section.
 * SetBindingsOverride subscribes the widgets to the properties, and button taps go the other way
 * as calls on the view model. The ShowDetails binding skips its first value because
 * OnViewModelChanged applies the starting state without animation; later changes fade through
 * AnimateDetails. detailsTween_ holds the current fade, so that a new state can replace it.
 */
#include "travel/flights/FlightCardControl.h"

#include "platform/rx/CombineLatest.h"
#include "platform/rx/DistinctUntilChanged.h"
#include "platform/rx/Skip.h"
#include "shell/util/AsyncUtils.h"
#include "shell/util/RunningTweens.h"
#include "travel/common/Palette.h"

namespace varnholm {
namespace {

// The subscription keeps a bare pointer to the widget, so the bindings must be disposed before the
// widget is destroyed.
void BindText(rx::CompositeDisposable& bindings, const rx::ReactiveProperty<QString>& source,
              widgets::TextElement* target) {
    source.Subscribe(bindings, [target](const QString& text) { target->SetText(text); });
}

// An absent value clears the text; skipping it instead would leave the previous flight's text on a
// recycled row.
void BindText(rx::CompositeDisposable& bindings, const rx::ReactiveProperty<std::optional<QString>>& source,
              widgets::TextElement* target) {
    source.Subscribe(bindings,
                     [target](const std::optional<QString>& text) { target->SetText(text.value_or(QString())); });
}

void BindShown(rx::CompositeDisposable& bindings, const rx::ReactiveProperty<bool>& source,
               scene::SceneObject* target) {
    source.Subscribe(bindings, [target](const bool& shown) { target->SetActive(shown); });
}

}  // namespace

// A null new view model closes the details, also at once.
void FlightCardControl::OnViewModelChanged(const std::shared_ptr<FlightCardVM>& oldValue,
                                           const std::shared_ptr<FlightCardVM>& newValue) {
    (void)oldValue;
    // A recycled row takes the new card's state at once, never animating from the last card's.
    AnimateDetails(newValue && newValue->ShowDetails.Value(), 0);
}

void FlightCardControl::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    // Dereferenced without a check, so a view model must be set before the bindings are made.
    FlightCardVM& vm = *ViewModel();
    BindText(bindings, vm.ScheduledTime, _scheduledTimeText);
    BindText(bindings, vm.EstimatedTime, _estimatedTimeText);
    BindText(bindings, vm.Airports, _airportsText);
    BindText(bindings, vm.FlightNumbers, _flightNumbersText);
    BindText(bindings, vm.Remark, _remarkText);
    BindText(bindings, vm.Terminal, _terminalText);
    BindText(bindings, vm.Gate, _gateText);
    BindText(bindings, vm.CheckIn, _checkInText);
    BindText(bindings, vm.Belt, _beltText);
    BindText(bindings, vm.BeltStatus, _beltStatusText);
    // This property carries a localisation key and not finished text, so it cannot go through
    // BindText.
    vm.ToggleMyFlightLabel.Subscribe(bindings,
                                     [this](const QString& key) { _toggleMyFlightLabel->SetLocalizedKey(key); });

    BindShown(bindings, vm.ShowRemark, _remarkContainer);
    BindShown(bindings, vm.ShowGate, _gateContainer);
    BindShown(bindings, vm.ShowCheckIn, _checkInContainer);
    BindShown(bindings, vm.ShowBelt, _beltContainer);

    vm.BackgroundColor.Subscribe(bindings,
                                 [this](const ColorName& color) { _background->SetColor(PaletteColor(color)); });
    vm.ToggleMyFlightColor.Subscribe(bindings, [this](const ColorName& color) { PaintFollowButton(color); });
    // The remark's colours depend on both values together, so a change of either repaints them
    // all.
    rx::CombineLatest(vm.RemarkColor.AsObservable(), vm.RemarkHasBackground.AsObservable())
        .Subscribe(bindings, [this](const std::tuple<ColorName, bool>& remark) {
            PaintRemark(std::get<0>(remark), std::get<1>(remark));
        });

    (vm.ShowDetails.AsObservable() | rx::Skip(1) | rx::DistinctUntilChanged())
        .Subscribe(bindings, [this](const bool& show) { AnimateDetails(show, AnimationSeconds); });

    // The handlers hold the card weakly, so a subscription does not keep it alive; a tap after the
    // card has gone does nothing.
    const std::weak_ptr<FlightCardVM> weak = ViewModel();
    _toggleButton->Clicked().Subscribe(bindings, [weak](const rx::Unit&) {
        if (const auto card = weak.lock()) {
            card->ToggleDetails();
        }
    });
    _toggleMyFlightButton->Clicked().Subscribe(bindings, [weak](const rx::Unit&) {
        if (const auto card = weak.lock()) {
            card->ToggleMyFlight();
        }
    });
}

void FlightCardControl::PaintRemark(ColorName color, bool hasBackground) {
    const QColor remark = PaletteColor(color);
    _remarkBorder->SetColor(remark);
    // Fill and text swap roles: with a background, RemarkRed fills the box under MainText writing;
    // without one, the writing is RemarkRed on a MainText fill. The border takes the remark's
    // colour in both cases.
    _remarkBackground->SetColor(hasBackground ? remark : PaletteColor(ColorName::MainText));
    _remarkText->SetColor(hasBackground ? PaletteColor(ColorName::MainText) : remark);
}

void FlightCardControl::PaintFollowButton(ColorName color) {
    _toggleMyFlightBackground->SetColor(PaletteColor(color));
    // A followed flight's button is a pale one: white text on it could not be read.
    if (widgets::TextElement* label = _toggleMyFlightLabel->TextObject()) {
        // BrightBlue is the only button colour that gets MainText writing; every other one gets
        // BackgroundDark.
        label->SetColor(PaletteColor(color == ColorName::BrightBlue ? ColorName::MainText : ColorName::BackgroundDark));
    }
}

void FlightCardControl::AnimateDetails(bool show, double seconds) {
    // The arrow turns about its horizontal axis at once: flipped upside down while open.
    _toggleArrow->SetLocalScale({1, show ? -1.0 : 1.0});
    _topShadow->SetActive(show);
    // The previous fade is dropped before the new state is applied. If a card were closed and
    // quickly reopened, a closing fade left running would go on lowering the alpha and then
    // deactivate the details just opened.
    detailsTween_.Set(rx::Disposable());
    const auto tweens = RunningTweens();
    // With no duration or no tween runner the end state is set directly, so the details still open
    // and close when nothing can animate them.
    if (seconds <= 0 || !tweens) {
        _detailsCanvasGroup->SetAlpha(show ? 1 : 0);
        _detailsContainer->SetActive(show);
        return;
    }
    // Active in both directions: an opening fade must be visible while the alpha rises, and a
    // closing one until it reaches 0. Only the completion handler then deactivates the container.
    _detailsContainer->SetActive(true);
    // The handler runs after this method has returned, when the container may already be
    // destroyed, so it tests this pointer before using it.
    const scene::ScenePtr<scene::SceneObject> details(_detailsContainer);
    auto fade = CanvasGroupExtensions::AlphaTo(_detailsCanvasGroup, show ? 1.0 : 0.0, seconds);
    fade->OnComplete([details, show] {
        if (details) {
            details->SetActive(show);
        }
    });
    detailsTween_.Set(tweens->Play(fade));
}

}  // namespace varnholm
