/*
 * Drives an overlay that switches between a spinner and two result reveals, following its view
 * model. SetBindingsOverride connects the texts and the state, and each state change goes through
 * ShowState, which picks the visible container and starts or stops the motion. The spin also
 * depends on visibility: OnShown starts it if the state is still Progress, and OnHidden stops it.
 * Both the spin and the reveals ask ViewManager to hold the fast frame rate while they move.
 */
#include "ui/progress/FullScreenProgressControl.h"

#include "ui/controls/ControlTexts.h"

#include "shell/navigation/ViewManager.h"

#include "platform/rx/CombineLatest.h"
#include "platform/rx/DistinctUntilChanged.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"

#include <chrono>
#include <cmath>

namespace varnholm {
namespace {

using Text = std::optional<QString>;

double Seconds(const Clock& clock) {
    return std::chrono::duration<double>(clock.Elapsed()).count();
}

/// Keeps a text element on the latest literal, or else on the key's text.
void BindText(const rx::ReactiveProperty<Text>& literal, const rx::ReactiveProperty<Text>& key,
              widgets::TextElement* text, rx::CompositeDisposable& bindings) {
    rx::CombineLatest(literal.AsObservable(), key.AsObservable())
        .Subscribe(bindings, [text](const std::tuple<Text, Text>& pair) {
            const auto& [value, textKey] = pair;
            // The literal wins even when it is an empty string, because only its presence is
            // tested. With neither a literal nor a key the text is cleared.
            text->SetText(value ? *value : (textKey ? ControlTexts::Translate(*textKey) : QString()));
        });
}

}  // namespace

void FullScreenProgressControl::OnCreated() {
    // Puts the handle in the disposed state, so IsSpinning is false before the first StartSpin.
    spin_.Dispose();
    successReveal_ = std::make_unique<RevealAnimation>(successIconMask_, successHeaderText_, successMessageText_);
    failureReveal_ = std::make_unique<RevealAnimation>(failureIconMask_, failureHeaderText_, failureMessageText_);
}

bool FullScreenProgressControl::IsRevealing() const {
    // The reveals do not exist before OnCreated, hence the null checks.
    return (successReveal_ && successReveal_->IsRunning()) || (failureReveal_ && failureReveal_->IsRunning());
}

void FullScreenProgressControl::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    FullScreenProgressVM& vm = *ViewModel();
    (vm.IsVisible.AsObservable() | rx::DistinctUntilChanged()).Subscribe(bindings, [this](const bool& visible) {
        Object()->SetActive(visible);
    });
    BindText(vm.ProgressText, vm.ProgressTextKey, progressText_, bindings);
    BindText(vm.SuccessHeaderText, vm.SuccessHeaderTextKey, successHeaderText_, bindings);
    BindText(vm.SuccessMessageText, vm.SuccessMessageTextKey, successMessageText_, bindings);
    BindText(vm.FailureHeaderText, vm.FailureHeaderTextKey, failureHeaderText_, bindings);
    BindText(vm.FailureMessageText, vm.FailureMessageTextKey, failureMessageText_, bindings);
    (vm.State.AsObservable() | rx::DistinctUntilChanged())
        .Subscribe(bindings, [this](const FullScreenProgressVM::ProgressState& state) { ShowState(state); });
    // Unbinding ends the motion too, so neither the spin nor the reveal subscription outlives the
    // view model that asked for it.
    bindings.Add(rx::Disposable([this] {
        StopSpin();
        revealing_.Dispose();
    }));
}

void FullScreenProgressControl::ShowState(FullScreenProgressVM::ProgressState state) {
    using State = FullScreenProgressVM::ProgressState;
    progressContainer_->SetActive(state == State::Progress);
    successContainer_->SetActive(state == State::Success);
    failureContainer_->SetActive(state == State::Failure);
    // The subscription to an earlier reveal goes first, so it cannot extend the fast frame rate
    // for a result that is no longer shown.
    revealing_.Dispose();
    if (state == State::Progress) {
        // A hidden overlay (the login screen keeps one until a login starts) does not spin.
        if (IsShown()) {
            StartSpin();
        }
        // The next result starts from a full mask and invisible texts.
        successReveal_->ResetLook();
        failureReveal_->ResetLook();
        return;
    }
    StopSpin();
    // Progress has returned above, so whatever is not Success uses the failure reveal.
    RevealAnimation& reveal = state == State::Success ? *successReveal_ : *failureReveal_;
    revealing_ = reveal.Play(*GetScene(), {}).Subscribe([](const TransitionArgs& args) {
        if (const auto manager = ViewManager::Instance()) {
            manager->AddTransition(args.finishedTime());
        }
    });
}

void FullScreenProgressControl::StartSpin() {
    // Ends a spin that is already running, so ShowState and OnShown can both call this without
    // leaving two frame callbacks.
    StopSpin();
    scene::Scene* scene = GetScene();
    const double start = Seconds(scene->GetClock());
    const auto holdFastFrames = [](double now) {
        if (const auto manager = ViewManager::Instance()) {
            // The hold covers one turn plus half a second. It is renewed at each new turn, so the
            // spare half second bridges the gap until the frame that renews it.
            manager->AddTransition(now + CycleDuration + 0.5);
        }
    };
    holdFastFrames(start);
    spin_ =
        scene->Frames().EveryFrame([this, scene, start, holdFastFrames, turns = 0](const scene::FrameInfo&) mutable {
            const double elapsed = Seconds(scene->GetClock()) - start;
            // The angle comes from the clock, not from a count of frames, so a slow frame does not
            // slow the turn. At 3 s, fmod gives 0.5 and the angle is -360 * 0.5 / 2.5 = -72
            // degrees.
            graphicsPivot_->SetLocalRotation(-360.0 * std::fmod(elapsed, CycleDuration) / CycleDuration);
            // Renews the hold once per turn instead of on every frame: at 3 s, 3 / 2.5 truncates
            // to 1, which differs from the initial 0.
            if (const int completed = static_cast<int>(elapsed / CycleDuration); completed != turns) {
                turns = completed;
                holdFastFrames(start + elapsed);
            }
        });
}

void FullScreenProgressControl::OnShown() {
    CustomControl<FullScreenProgressVM>::OnShown();
    if (const auto& vm = ViewModel(); vm && vm->State.Value() == FullScreenProgressVM::ProgressState::Progress) {
        StartSpin();
    }
}

void FullScreenProgressControl::OnHidden() {
    // A spin nobody sees would keep the frames running and the fast frame rate held for ever.
    StopSpin();
    CustomControl<FullScreenProgressVM>::OnHidden();
}

void FullScreenProgressControl::StopSpin() {
    spin_.Dispose();
    // The pivot returns upright, so the next spin starts from the same position.
    if (graphicsPivot_) {
        graphicsPivot_->SetLocalRotation(0);
    }
}

void FullScreenProgressControl::OnDestroying() {
    StopSpin();
    revealing_.Dispose();
    CustomControl<FullScreenProgressVM>::OnDestroying();
}

}  // namespace varnholm
