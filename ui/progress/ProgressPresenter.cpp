#include "ui/progress/ProgressPresenter.h"

#include "ui/controls/ControlTexts.h"

#include "shell/chrome/TitleBarOptions.h"
#include "shell/navigation/ViewManager.h"

#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"

#include <chrono>
#include <cmath>

namespace varnholm {
namespace {

double Seconds(const Clock& clock) {
    return std::chrono::duration<double>(clock.Elapsed()).count();
}

}  // namespace

ProgressPresenter::ProgressPresenter() {
    auto options = std::make_shared<HiddenTitleBarWithDarkStatusBar>();
    options->TitleKey.clear();
    titleBar_.SetValueAndForceNotify(options);
    spin_.Dispose();
}

void ProgressPresenter::SetDescriptionTextKey(const QString& key) {
    descriptionKey_ = key;
    descriptionText_->SetText(key.isEmpty() ? QString() : ControlTexts::Translate(key));
}

void ProgressPresenter::StartSpin() {
    StopSpin();
    scene::Scene* scene = GetScene();
    const double start = Seconds(scene->GetClock());
    auto holdFastFrames = [](double now) {
        if (const auto manager = ViewManager::Instance()) {
            manager->AddTransition(now + kCycleDuration + 0.5);
        }
    };
    holdFastFrames(start);
    spin_ =
        scene->Frames().EveryFrame([this, scene, start, holdFastFrames, turns = 0](const scene::FrameInfo&) mutable {
            const double elapsed = Seconds(scene->GetClock()) - start;
            // One full clockwise turn per cycle, at constant speed, starting over each time.
            graphicsPivot_->SetLocalRotation(-360.0 * std::fmod(elapsed, kCycleDuration) / kCycleDuration);
            const int completed = static_cast<int>(elapsed / kCycleDuration);
            if (completed != turns) {
                turns = completed;
                holdFastFrames(start + elapsed);
            }
        });
}

void ProgressPresenter::StopSpin() {
    spin_.Dispose();
    if (graphicsPivot_) {
        graphicsPivot_->SetLocalRotation(0);
    }
}

rx::Observable<TransitionArgs> ProgressPresenter::TransitionIn() {
    Object()->SetActive(true);
    StartSpin();
    return TransitionLibrary::ImmediateTransition();
}

rx::Observable<TransitionArgs> ProgressPresenter::TransitionOut() {
    StopSpin();
    Object()->SetActive(false);
    // Taken away by the flow that showed it, the screen leaves the back stack too: left there it would
    // stand between the result screen that follows and the screen below, and swallow the Back that
    // should reach that one. When the navigation manager takes it away, it has left the stack already.
    const auto manager = ViewManager::Instance();
    if (manager && manager->TopPresenterOnStack() == static_cast<IPresenter*>(this)) {
        manager->PopBackStack(this);
    }
    return TransitionLibrary::ImmediateTransition();
}

void ProgressPresenter::OnNavigatedBack(IPresenter*, const std::any&) {
    Object()->SetActive(true);
    StartSpin();
}

void ProgressPresenter::Hide() {
    StopSpin();
    Object()->SetActive(false);
}

}  // namespace varnholm
