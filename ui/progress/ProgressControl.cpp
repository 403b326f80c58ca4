/*
 * Shows a loading spinner or an error with a retry button, resizing its layout element to suit the
 * state. SetBindingsOverride routes state changes to ApplyState, texts through SubscribeStrings
 * and the button into its host. The spinner turns only while the control is shown and loading, so
 * it is started from both ApplyState and OnShown. Two things last beyond a single call, the
 * spinner animation and the connection that follows the button's width, and OnDestroying ends
 * both.
 */
#include "ui/progress/ProgressControl.h"

#include "ui/controls/ControlTexts.h"

#include "shell/binding/UIViewExtensions.h"
#include "shell/localisation/RelativeDateLabel.h"

#include "platform/rx/CombineLatest.h"
#include "platform/rx/DistinctUntilChanged.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"

#include <algorithm>

namespace varnholm {
namespace {

void SetAlpha(widgets::Graphic* graphic, double alpha) {
    QColor color = graphic->Color();
    color.setAlphaF(static_cast<float>(alpha));
    graphic->SetColor(color);
}

}  // namespace

void ProgressControl::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    ProgressControlVM& vm = *ViewModel();
    UIViewExtensions::BindAllIUIViewModelProperties(vm, progressControlRect_, bindings);
    bindings.Add((vm.LoadingState.AsObservable() | rx::DistinctUntilChanged())
                     .Subscribe([this](const ProgressLoadingState& state) { ApplyState(state); }));
    vm.RetryButtonVM.Subscribe(bindings, [this](const std::shared_ptr<ButtonControlViewModel>& button) {
        // The host must receive the new button first, because the tracking looks up the object it
        // hosts.
        retryButtonHost_->SetViewModel(button);
        TrackRetryButtonSizes();
    });
    bindings.Add(SubscribeStrings(vm.LoadingTextKey, vm.LoadingText, loadingText_));
    bindings.Add(SubscribeStrings(vm.ErrorHeaderTextKey, vm.ErrorHeaderText, errorHeaderText_));
    bindings.Add(SubscribeStrings(vm.ErrorMessageTextKey, vm.ErrorMessageText, errorMessageText_));
}

// Takes the key before the literal, and the tuple keeps that order. A literal wins even when
// empty; otherwise the key is looked up, and a lookup without a result clears the text.
rx::Disposable ProgressControl::SubscribeStrings(const rx::ReactiveProperty<std::optional<QString>>& textKey,
                                                 const rx::ReactiveProperty<std::optional<QString>>& text,
                                                 widgets::TextElement* target) {
    return rx::CombineLatest(textKey.AsObservable(), text.AsObservable())
        .Subscribe([target](const std::tuple<std::optional<QString>, std::optional<QString>>& value) {
            const auto& [key, literal] = value;
            if (literal) {
                target->SetText(*literal);
                return;
            }
            target->SetText(
                LanguageManagerExtensions::GetTextValueSafe(ControlTexts::Package(), key).value_or(QString()));
        });
}

void ProgressControl::ApplyState(ProgressLoadingState state) {
    switch (state) {
    case ProgressLoadingState::Loading:
        progressControlRect_->SetActive(true);
        // Each state sets both preferred sizes, because the previous one may have left the other
        // pair in place.
        layoutElement_->SetPreferredWidth(DefaultPreferredWidth);
        layoutElement_->SetPreferredHeight(DefaultPreferredHeight);
        loadingStateRect_->SetActive(true);
        errorStateRect_->SetActive(false);
        // A control that is not shown (its screen is covered, or it is invisible) starts turning when it shows.
        if (IsShown()) {
            StartSpinnerAnimation();
        }
        break;
    case ProgressLoadingState::Error:
        progressControlRect_->SetActive(true);
        layoutElement_->SetPreferredWidth(ErrorPreferredWidth);
        layoutElement_->SetPreferredHeight(ErrorPreferredHeight);
        StopSpinnerAnimation();
        loadingStateRect_->SetActive(false);
        errorStateRect_->SetActive(true);
        break;
    default:
        // In the remaining states the whole control disappears. The loading and error parts keep
        // their flags, which is enough because Loading and Error each set both again.
        progressControlRect_->SetActive(false);
        layoutElement_->SetPreferredWidth(DefaultPreferredWidth);
        layoutElement_->SetPreferredHeight(DefaultPreferredHeight);
        StopSpinnerAnimation();
        break;
    }
}

// Can be called while already turning: the animation object is created once and reused, and each
// start pauses it, returns the pivot to zero and plays it again.
void ProgressControl::StartSpinnerAnimation() {
    if (spinnerAnimation_) {
        spinnerAnimation_->Pause();
    } else {
        // The turn holds the fast frame rate for itself and half a second more.
        spinnerAnimation_ = std::make_unique<SpinnerAnimation>(spinnerPivot_, SpinRotationDuration, 0.5);
    }
    spinnerPivot_->SetLocalRotation(0);
    // Makes the spinner and its text fully opaque again, whatever alpha they were left with.
    SetAlpha(spinnerImage_, 1);
    SetAlpha(loadingText_, 1);
    spinnerAnimation_->Play();
}

void ProgressControl::OnShown() {
    CustomControl<ProgressControlVM>::OnShown();
    // Picks up a Loading state that arrived while the control was hidden, when ApplyState did not
    // start the spinner.
    if (const auto& vm = ViewModel(); vm && vm->LoadingState.Value() == ProgressLoadingState::Loading) {
        StartSpinnerAnimation();
    }
}

void ProgressControl::OnHidden() {
    // A spinner nobody sees would keep the frames running and the fast frame rate held.
    StopSpinnerAnimation();
    CustomControl<ProgressControlVM>::OnHidden();
}

void ProgressControl::StopSpinnerAnimation() {
    if (spinnerAnimation_) {
        spinnerAnimation_->Pause();
    }
}

void ProgressControl::TrackRetryButtonSizes() {
    // Dropped before the checks below, so a replaced or removed button no longer sets the host's
    // width, even when this returns early.
    disconnect(retryButtonSizeTracker_);
    scene::SceneObject* host = retryButtonHost_->Object();
    scene::SceneObject* button = retryButtonHost_->HostedObject();
    auto* element = button ? button->GetComponent<layout::LayoutElement>() : nullptr;
    // Without a hosted button or its layout element, the host keeps the width it has.
    if (!host || !element) {
        return;
    }
    // The host takes the button's preferred width, now and whenever it changes; the layout element
    // announces its changes, so nothing needs to be polled.
    // A short text never makes the button narrower than its minimum width.
    auto follow = [element, host] {
        // With a preferred width of 80 and a minimum of 120 the host becomes 120 wide; with 200
        // and 120 it becomes 200.
        host->SetSizeWithCurrentAnchors(scene::Axis::X, std::max(element->PreferredWidth(), element->MinWidth()));
    };
    // Applied once by hand, since the signal only reports later changes.
    follow();
    retryButtonSizeTracker_ = connect(element, &layout::LayoutElement::changed, this, follow);
}

void ProgressControl::OnDestroying() {
    // The connection and the spinner end before the base class tears down, while the objects they
    // use are still members of a whole control.
    disconnect(retryButtonSizeTracker_);
    spinnerAnimation_.reset();
    CustomControl::OnDestroying();
}

}  // namespace varnholm
