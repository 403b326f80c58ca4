#include "account/signup/PageFade.h"

#include "platform/scene/ScenePtr.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"
#include "shell/util/RunningTweens.h"

namespace varnholm {

AsyncHandle<> FadePage(scene::CanvasGroup* group, double alpha, rx::SerialDisposable& owner) {
    auto done = AsyncResult<>::Create();
    const scene::ScenePtr<scene::CanvasGroup> target(group);
    auto fade = tween::To<double>([target] { return target ? target->Alpha() : 0.0; },
                                  [target](const double& value) {
                                      if (target) {
                                          target->SetAlpha(value);
                                      }
                                  },
                                  alpha, tween::Seconds(PageFadeSeconds));
    fade->OnComplete([done] { done->TryComplete(rx::Unit{}); });
    const auto tweens = RunningTweens();
    if (tweens && target) {
        owner.Set(tweens->Play(fade));
    } else {
        fade->Complete();
    }
    return done;
}

std::shared_ptr<StackLayoutViewModel> FullWidthRow(ViewModelPtr child) {
    auto row = std::make_shared<StackLayoutViewModel>(std::vector<ViewModelPtr>{std::move(child)});
    row->ForceControlChildWidth.SetValue(true);
    row->ForceControlChildHeight.SetValue(true);
    return row;
}

}  // namespace varnholm
