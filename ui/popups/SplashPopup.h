#pragma once

#include "ui/popups/PopupControlBase.h"
#include "ui/popups/SplashPopupVM.h"

#include "shell/binding/ContentHostControl.h"

#include "platform/scene/CanvasGroup.h"
#include "platform/widgets/Picture.h"

namespace varnholm {

/// A coloured panel whose body is any stack layout; it rises into place and fades in, and sinks
/// away when the content's own buttons close it.
class SplashPopup : public PopupControlBase<SplashPopupVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* rect MEMBER _rect REQUIRED)
    Q_PROPERTY(varnholm::scene::CanvasGroup* canvasGroup MEMBER _canvasGroup REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* popupBackground MEMBER _popupBackground REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* content MEMBER _content REQUIRED)

public:
    static constexpr double AnimationSeconds = 0.3;
    static constexpr double SinkDistance = 200;

    AsyncHandle<> OpenAnimation() override;
    AsyncHandle<> CloseAnimation() override;

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;

private:
    scene::SceneObject* _rect = nullptr;
    scene::CanvasGroup* _canvasGroup = nullptr;
    widgets::Picture* _popupBackground = nullptr;
    ContentHostControl* _content = nullptr;
};

}  // namespace varnholm
