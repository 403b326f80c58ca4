#pragma once

#include "platform/rx/Disposable.h"
#include "platform/scene/CanvasGroup.h"
#include "shell/util/AsyncResult.h"
#include "ui/layout/StackLayoutViewModel.h"

#include <memory>

namespace varnholm {

/// How long a sign-up page takes to fade in or out.
inline constexpr double PageFadeSeconds = 0.33;

/// Fades the page's group to `alpha`; the handle completes at the end (at once without a tween
/// manager). The fade ends with `owner`.
AsyncHandle<> FadePage(scene::CanvasGroup* group, double alpha, rx::SerialDisposable& owner);

/// A column that holds one control across its whole width.
std::shared_ptr<StackLayoutViewModel> FullWidthRow(ViewModelPtr child);

}  // namespace varnholm
