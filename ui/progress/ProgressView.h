#pragma once

#include "ui/progress/SpinnerAnimation.h"

#include "shell/localisation/LocalizedTextLabel.h"

#include "platform/layout/LayoutElement.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"

#include <QColor>
#include <QVariantList>

#include <memory>
#include <optional>

namespace varnholm {

/// The inline loading view of hand-built screens: a turning spinner with a progress text, or an
/// error text with a retry button, sized by one of two presets. Each screen owns its own view.
class ProgressView : public scene::Component {
    Q_OBJECT
    /// The presets, as the template lists them: each a map of the `ProgressViewSettings` members.
    Q_PROPERTY(QVariantList settings MEMBER settingsList_)
    Q_PROPERTY(varnholm::scene::SceneObject* progressViewTransform MEMBER progressViewTransform_)
    Q_PROPERTY(varnholm::scene::SceneObject* progressViewTextTransform MEMBER progressViewTextTransform_)
    Q_PROPERTY(varnholm::scene::SceneObject* progressViewGraphicsPivot MEMBER progressViewGraphicsPivot_)
    Q_PROPERTY(varnholm::layout::LayoutElement* progressViewLayoutElement MEMBER progressViewLayoutElement_)
    Q_PROPERTY(varnholm::LocalizedTextLabel* progressViewText MEMBER progressViewText_)
    Q_PROPERTY(varnholm::widgets::Picture* progressViewImage MEMBER progressViewImage_)
    Q_PROPERTY(double animationCycleDuration MEMBER animationCycleDuration_)
    Q_PROPERTY(varnholm::scene::SceneObject* errorViewTransform MEMBER errorViewTransform_)
    Q_PROPERTY(varnholm::LocalizedTextLabel* errorViewText MEMBER errorViewText_)
    Q_PROPERTY(varnholm::widgets::Button* retryButton MEMBER retryButton_)
    Q_PROPERTY(varnholm::LocalizedTextLabel* retryButtonText MEMBER retryButtonText_)

public:
    enum class ProgressViewSize { BIG = 0, SMALL = 1 };

    /// One preset's sizes, in canvas units, and its text sizes and spacings.
    struct ProgressViewSettings {
        ProgressViewSize size = ProgressViewSize::BIG;
        float progressViewWidth = 0;
        float progressViewHeight = 0;
        float progressViewTextAreaWidth = 0;
        float progressViewAreaHeight = 0;
        float progressViewTextFontSize = 0;
        float progressViewTextLineSpacing = 0;
        float errorViewTextFontSize = 0;
        float errorViewTextLineSpacing = 0;
    };

    /// Sets the preset, colours and keys; a part the template lacks is skipped. A failing step is
    /// logged and ends the set-up there, keeping what the steps before it set.
    void Init(ProgressViewSize size, const QColor& imageColor, const QColor& textColor, const QString& progressTextKey,
              const QString& errorTextKey, const QString& retryButtonTextKey);
    /// Shows the spinner; while it already turns, the turn goes on undisturbed.
    void ShowProgressAnimation();
    void HideProgressAnimation();
    void ShowErrorView();
    void ShowErrorView(const QString& errorTextKey, const QString& retryButtonTextKey);
    void HideErrorView();
    void Hide();

    /// The retry button's taps; none when the template has no retry button.
    std::optional<rx::Observable<rx::Unit>> OnRetryButtonClicked() const;
    bool AnimationIsPlaying() const;
    /// Whether the error text and the retry button show.
    bool ShowsError() const;
    std::optional<ProgressViewSettings> GetSettings(ProgressViewSize size) const;

protected:
    void OnShown() override;
    void OnHidden() override;
    void OnDestroying() override;

private:
    void SetErrorKeys(const QString& errorTextKey, const QString& retryButtonTextKey);
    void KillAnimation();

    QVariantList settingsList_;
    scene::SceneObject* progressViewTransform_ = nullptr;
    scene::SceneObject* progressViewTextTransform_ = nullptr;
    scene::SceneObject* progressViewGraphicsPivot_ = nullptr;
    layout::LayoutElement* progressViewLayoutElement_ = nullptr;
    LocalizedTextLabel* progressViewText_ = nullptr;
    widgets::Picture* progressViewImage_ = nullptr;
    double animationCycleDuration_ = 2.5;
    scene::SceneObject* errorViewTransform_ = nullptr;
    LocalizedTextLabel* errorViewText_ = nullptr;
    widgets::Button* retryButton_ = nullptr;
    LocalizedTextLabel* retryButtonText_ = nullptr;
    ProgressViewSize size_ = ProgressViewSize::BIG;
    /// Made anew on every show and dropped on every hide.
    std::unique_ptr<SpinnerAnimation> progressAnimation_;
};

}  // namespace varnholm
