#pragma once

#include "platform/rx/Subject.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Button.h"
#include "shell/chrome/ColorName.h"
#include "shell/localisation/LocalizedTextLabel.h"

#include <QString>

namespace varnholm::shopping {

/// The inline loading and error view of the shopping screens: an endless spinner with a text, or an
/// error text with a retry button. A text whose key is empty stays hidden.
class ProgressView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* spinner MEMBER spinner_ REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* progressText MEMBER progressText_ REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* errorText MEMBER errorText_ REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* retryText MEMBER retryText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* retryButton MEMBER retryButton_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* errorPart MEMBER errorPart_ REQUIRED)

public:
    enum class Size { BIG, SMALL };

    void Init(Size size, ColorName color, const QString& progressTextKey, const QString& errorTextKey,
              const QString& retryButtonTextKey);
    /// Shows the view with its spinner and hides the error part; a running spinner is left alone.
    void ShowProgressAnimation();
    void HideProgressAnimation();
    /// Stops the spinner and shows the error text and the retry button.
    void ShowErrorView();
    void HideErrorView();
    void Hide();
    bool IsSpinning() const { return spinning_; }
    bool ShowsError() const;

    /// The retry button's taps.
    rx::Observable<rx::Unit> OnRetryButtonClicked() const { return retry_.AsObservable(); }

protected:
    void OnCreated() override;
    void OnFrame(const scene::FrameInfo& frame) override;
    void OnDestroying() override { life_.Dispose(); }

private:
    void SetKey(LocalizedTextLabel* label, const QString& key);

    scene::SceneObject* spinner_ = nullptr;
    LocalizedTextLabel* progressText_ = nullptr;
    LocalizedTextLabel* errorText_ = nullptr;
    LocalizedTextLabel* retryText_ = nullptr;
    widgets::Button* retryButton_ = nullptr;
    scene::SceneObject* errorPart_ = nullptr;
    bool spinning_ = false;
    rx::Subject<rx::Unit> retry_;
    rx::CompositeDisposable life_;
};

}  // namespace varnholm::shopping
