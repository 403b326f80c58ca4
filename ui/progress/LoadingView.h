#pragma once

#include "platform/rx/Disposable.h"
#include "platform/scene/SceneObject.h"
#include "shell/chrome/ColorName.h"
#include "ui/progress/ProgressView.h"

#include <QString>

#include <functional>

namespace varnholm {

/// The texts of a loading view: while loading, on an error, and on its retry button.
struct LoadingTexts {
    QString progressKey;
    QString errorKey;
    QString retryKey;
};

/// Puts the kit's loading view in `parent`, spinner and texts in one palette colour, in
/// the big size. Its retry button runs `retry` for as long as `owner` holds it. Null, with an error
/// line naming `who` and the reason, when `parent` is not in the scene yet or the template fails.
ProgressView* MakeLoadingView(scene::SceneObject* parent, ColorName color, const LoadingTexts& texts,
                              std::function<void()> retry, rx::CompositeDisposable& owner, const QString& who);

}  // namespace varnholm
