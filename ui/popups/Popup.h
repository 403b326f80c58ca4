#pragma once

#include "ui/popups/PopupControlBase.h"
#include "ui/popups/PopupVM.h"

#include "shell/binding/ContentHostControl.h"

#include "platform/scene/CanvasGroup.h"

namespace varnholm {

/// The view of a popup whose body is any stack layout: a white panel that drops in and fades.
class Popup : public PopupControlBase<PopupVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* popupRect MEMBER _popupRect REQUIRED)
    Q_PROPERTY(varnholm::scene::CanvasGroup* popupCanvasGroup MEMBER _popupCanvasGroup REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* content MEMBER _content REQUIRED)

public:
    AsyncHandle<> OpenAnimation() override;
    AsyncHandle<> CloseAnimation() override;

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;

private:
    scene::SceneObject* _popupRect = nullptr;
    scene::CanvasGroup* _popupCanvasGroup = nullptr;
    ContentHostControl* _content = nullptr;
};

}  // namespace varnholm
