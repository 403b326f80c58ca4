#pragma once

#include "ui/popups/MultiChoicePopupVM.h"
#include "ui/popups/PopupControlBase.h"

#include "shell/binding/ContentHostControl.h"

#include "platform/scene/CanvasGroup.h"
#include "platform/widgets/TextElement.h"

namespace varnholm {

/// The view of a message or question popup: an optional title, the message and a row of buttons
/// on a white panel that drops in and fades, over a dimmed screen.
class MultiChoicePopup : public PopupControlBase<MultiChoicePopupVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* popupRect MEMBER _popupRect REQUIRED)
    Q_PROPERTY(varnholm::scene::CanvasGroup* popupCanvasGroup MEMBER _popupCanvasGroup REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* title MEMBER _title REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* message MEMBER _message REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* buttonContainer MEMBER _buttonContainer REQUIRED)

public:
    AsyncHandle<> OpenAnimation() override;
    AsyncHandle<> CloseAnimation() override;

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;

private:
    /// The literal text when there is one, otherwise the key's text in the loaded language.
    static std::optional<QString> Resolve(const std::optional<QString>& text, const std::optional<QString>& key);

    scene::SceneObject* _popupRect = nullptr;
    scene::CanvasGroup* _popupCanvasGroup = nullptr;
    widgets::TextElement* _title = nullptr;
    widgets::TextElement* _message = nullptr;
    ContentHostControl* _buttonContainer = nullptr;
    rx::Disposable _buttonStackMinSizeBinding;
};

}  // namespace varnholm
