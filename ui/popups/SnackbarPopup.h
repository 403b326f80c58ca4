#pragma once

#include "ui/popups/PopupControlBase.h"
#include "ui/popups/SnackbarPopupVM.h"

#include "shell/localisation/LocalizedTextLabel.h"

#include "platform/scene/CanvasGroup.h"
#include "platform/widgets/Button.h"

namespace varnholm {

/// A short message at the bottom of the screen with a dismiss button; it fades in and out, and
/// while it blocks interaction a transparent layer takes every tap on the screen behind.
class SnackbarPopup : public PopupControlBase<SnackbarPopupVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* popupRect MEMBER _popupRect REQUIRED)
    Q_PROPERTY(varnholm::scene::CanvasGroup* canvasGroup MEMBER _canvasGroup REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* interactionBlocker MEMBER _interactionBlocker REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* contentText MEMBER _contentText REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* dismissButtonText MEMBER _dismissButtonText REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* dismissButton MEMBER _dismissButton REQUIRED)

public:
    static constexpr double AnimationSeconds = 0.3;

    AsyncHandle<> OpenAnimation() override;
    AsyncHandle<> CloseAnimation() override;

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;

private:
    scene::SceneObject* _popupRect = nullptr;
    scene::CanvasGroup* _canvasGroup = nullptr;
    scene::SceneObject* _interactionBlocker = nullptr;
    LocalizedTextLabel* _contentText = nullptr;
    LocalizedTextLabel* _dismissButtonText = nullptr;
    widgets::Button* _dismissButton = nullptr;
};

}  // namespace varnholm
