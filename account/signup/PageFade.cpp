/*
 * Supplies the fade used by a sign-up page and a one-row layout helper.
 */
#include "account/signup/PageFade.h"

#include "shell/util/AsyncUtils.h"
#include "shell/util/RunningTweens.h"

namespace varnholm {

AsyncHandle<> FadePage(scene::CanvasGroup* group, double alpha, rx::SerialDisposable& owner) {
    auto done = AsyncResult<>::Create();
    auto fade = CanvasGroupExtensions::AlphaTo(group, alpha, PageFadeSeconds);
    // Registered before the fade is played or completed, because it may end at once and the handle
    // must still complete.
    fade->OnComplete([done] { done->TryComplete(rx::Unit{}); });
    if (group) {
        owner.Set(PlayOrFinish(fade));
    } else {
        // Without a group there is nothing to play, so the fade is completed directly and nobody
        // waits on the handle for ever.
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
