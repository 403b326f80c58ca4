#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextElement.h"
#include "services/push/INotificationBanner.h"

#include <functional>
#include <memory>

namespace varnholm {

/// One in-app banner of the scene: it fades in, closes with its close button, and runs its
/// notification's action when tapped. Its template names the parts it drives.
class NotificationView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::CanvasGroup* canvasGroup MEMBER _canvasGroup REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* closeButton MEMBER _closeButton REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* openButton MEMBER _openButton REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* titleText MEMBER _titleText REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* contentText MEMBER _contentText REQUIRED)

public:
    static constexpr double FadeSeconds = 0.5;

    void Init(const QString& title, const QString& content, std::function<void()> openAction);
    /// Fades out; then the banner counts as closed and CloseStream fires.
    void Close();
    rx::Observable<TransitionArgs> TransitionIn();
    rx::Observable<TransitionArgs> TransitionOut();
    rx::Observable<rx::Unit> CloseStream() const { return _closeStream->AsObservable(); }

    /// The banner as the notification display drives it; it lets go when the banner is destroyed.
    static std::shared_ptr<INotificationBanner> AsBanner(NotificationView* view);

    scene::CanvasGroup* _canvasGroup = nullptr;
    widgets::Button* _closeButton = nullptr;
    widgets::Button* _openButton = nullptr;
    widgets::TextElement* _titleText = nullptr;
    widgets::TextElement* _contentText = nullptr;

protected:
    void OnCreated() override;
    void OnDestroying() override;

private:
    /// A fade of the alpha to `end` that reports its progress; `begin` and `end` run at its ends.
    rx::Observable<TransitionArgs> Fade(double from, double to, std::function<void()> begin,
                                        std::function<void()> finish);

    bool _closed = false;
    std::shared_ptr<rx::Subject<rx::Unit>> _closeStream = std::make_shared<rx::Subject<rx::Unit>>();
    rx::CompositeDisposable wiring_;
    rx::SerialDisposable openTap_;
    rx::SerialDisposable closing_;
};

}  // namespace varnholm
