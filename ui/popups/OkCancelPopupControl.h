#pragma once

#include "ui/popups/OkCancelPopupControlViewModel.h"
#include "ui/popups/PopupControlBase.h"
#include "ui/styles/ColorDefinitionHelper.h"

#include "shell/binding/ContentHostControl.h"
#include "shell/localisation/LocalizedTextLabel.h"

#include "platform/widgets/Button.h"

namespace varnholm {

/// A bottom sheet with a coloured header (cancel, title, done) over a hosted content such as a
/// date or time picker. It slides up from below the screen and back down.
class OkCancelPopupControl : public PopupControlBase<OkCancelPopupControlViewModel> {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* rectTransform MEMBER _rectTransform REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* titleText MEMBER _titleText REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* cancelText MEMBER _cancelText REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* acceptText MEMBER _acceptText REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* cancelButton MEMBER _cancelButton REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* acceptButton MEMBER _acceptButton REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* content MEMBER _content REQUIRED)
    Q_PROPERTY(varnholm::ColorDefinitionHelper* headerColor MEMBER _headerColor REQUIRED)
    Q_PROPERTY(varnholm::ColorDefinitionHelper* titleColor MEMBER _titleColor REQUIRED)
    Q_PROPERTY(varnholm::ColorDefinitionHelper* cancelButtonColor MEMBER _cancelButtonColor REQUIRED)
    Q_PROPERTY(varnholm::ColorDefinitionHelper* acceptButtonColor MEMBER _acceptButtonColor REQUIRED)

public:
    static constexpr double AnimationSeconds = 0.3;
    static constexpr float DefaultHeight = 260;

    AsyncHandle<> OpenAnimation() override;
    AsyncHandle<> CloseAnimation() override;

    /// The sheet height in use.
    float PopupHeight() const { return _popupHeight; }

protected:
    void OnCreated() override;
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;
    void ClearBindingsOverride() override;

private:
    void SetSheetHeight(float height);

    float _popupHeight = DefaultHeight;
    scene::SceneObject* _rectTransform = nullptr;
    LocalizedTextLabel* _titleText = nullptr;
    LocalizedTextLabel* _cancelText = nullptr;
    LocalizedTextLabel* _acceptText = nullptr;
    widgets::Button* _cancelButton = nullptr;
    widgets::Button* _acceptButton = nullptr;
    ContentHostControl* _content = nullptr;
    ColorDefinitionHelper* _headerColor = nullptr;
    ColorDefinitionHelper* _titleColor = nullptr;
    ColorDefinitionHelper* _cancelButtonColor = nullptr;
    ColorDefinitionHelper* _acceptButtonColor = nullptr;
};

}  // namespace varnholm
