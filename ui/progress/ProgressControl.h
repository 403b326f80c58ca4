#pragma once

#include "ui/progress/ProgressControlVM.h"
#include "ui/progress/SpinnerAnimation.h"

#include "shell/binding/ContentHostControl.h"
#include "shell/binding/CustomControl.h"

#include "platform/layout/LayoutElement.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"

#include <memory>

namespace varnholm {

/// The inline loading control: hidden while idle, a turning spinner with a text while loading,
/// and a header, a message and a retry button after an error.
class ProgressControl : public CustomControl<ProgressControlVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* progressControlRect MEMBER progressControlRect_ REQUIRED)
    Q_PROPERTY(varnholm::layout::LayoutElement* progressControlLayoutElement MEMBER layoutElement_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* loadingStateRect MEMBER loadingStateRect_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* spinnerPivot MEMBER spinnerPivot_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* spinnerImage MEMBER spinnerImage_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* loadingText MEMBER loadingText_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* errorStateRect MEMBER errorStateRect_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* errorHeaderText MEMBER errorHeaderText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* errorMessageText MEMBER errorMessageText_ REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* retryButtonHost MEMBER retryButtonHost_ REQUIRED)

public:
    static constexpr double DefaultPreferredWidth = 120;
    static constexpr double DefaultPreferredHeight = 120;
    static constexpr double ErrorPreferredWidth = 343;
    static constexpr double ErrorPreferredHeight = 140;
    static constexpr double SpinRotationDuration = 2.5;
    /// The spinner turns the whole way round, clockwise.
    static constexpr double RotationEndValue = -360;

    void StartSpinnerAnimation();
    void StopSpinnerAnimation();
    bool SpinnerIsPlaying() const { return spinnerAnimation_ && spinnerAnimation_->IsPlaying(); }

protected:
    void OnShown() override;
    void OnHidden() override;
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;
    void OnDestroying() override;

private:
    void ApplyState(ProgressLoadingState state);
    void TrackRetryButtonSizes();
    /// The literal when there is one (an empty literal included), otherwise the key's text.
    static rx::Disposable SubscribeStrings(const rx::ReactiveProperty<std::optional<QString>>& textKey,
                                           const rx::ReactiveProperty<std::optional<QString>>& text,
                                           widgets::TextElement* target);

    scene::SceneObject* progressControlRect_ = nullptr;
    layout::LayoutElement* layoutElement_ = nullptr;
    scene::SceneObject* loadingStateRect_ = nullptr;
    scene::SceneObject* spinnerPivot_ = nullptr;
    widgets::Picture* spinnerImage_ = nullptr;
    widgets::TextElement* loadingText_ = nullptr;
    scene::SceneObject* errorStateRect_ = nullptr;
    widgets::TextElement* errorHeaderText_ = nullptr;
    widgets::TextElement* errorMessageText_ = nullptr;
    ContentHostControl* retryButtonHost_ = nullptr;
    /// Built on the first start and kept: later starts resume the same animation.
    std::unique_ptr<SpinnerAnimation> spinnerAnimation_;
    QMetaObject::Connection retryButtonSizeTracker_;
};

}  // namespace varnholm
