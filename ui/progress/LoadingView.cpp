/*
 * Builds a loading view under a parent object, sets its colours and texts, and connects its retry
 * button to the caller's function.
 */
#include "ui/progress/LoadingView.h"

#include "platform/scene/SceneObject.h"
#include "shell/navigation/ProgressComponent.h"
#include "shell/util/Debug.h"
#include "ui/styles/ColorDefinitions.h"

namespace varnholm {

ProgressView* MakeLoadingView(scene::SceneObject* parent, ColorName color, const LoadingTexts& texts,
                              std::function<void()> retry, rx::CompositeDisposable& owner, const QString& who) {
    // A parent outside the scene has no templates to build from: ProgressComponent says so.
    QString error;
    scene::SceneObject* object = ProgressComponent(parent, &error);
    auto* view = object ? object->GetComponent<ProgressView>() : nullptr;
    // Covers both failures: no object was built, or the object has no ProgressView on it.
    if (!view) {
        Debug::LogErrorFormat(QStringLiteral("{0}: the loading view failed to load: {1}"), {who, error});
        return nullptr;
    }
    const QColor shade = ColorDefinitions::Instance().GetColor(color);
    view->Init(ProgressView::ProgressViewSize::BIG, shade, shade, texts.progressKey, texts.errorKey, texts.retryKey);
    // An empty retry function is never subscribed, so a press cannot call it.
    if (const auto retries = view->OnRetryButtonClicked(); retries && retry) {
        retries->Subscribe(owner, [retry = std::move(retry)](const rx::Unit&) { retry(); });
    }
    // The view is returned hidden; the caller shows it when loading starts.
    view->Hide();
    return view;
}

}  // namespace varnholm
