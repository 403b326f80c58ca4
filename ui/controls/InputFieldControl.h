#pragma once

#include "ui/controls/InputFieldControlViewModel.h"

#include "shell/binding/ContentHostControl.h"
#include "shell/binding/CustomControl.h"

#include "platform/scene/SceneObject.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"

#include <optional>
#include <vector>

namespace varnholm {

/// The single-line text field: a floating label that rises while the field has focus or text, a
/// border that turns blue with focus, and, when validated, an indicator and a message.
class InputFieldControl : public CustomControl<InputFieldControlViewModel> {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* controlRect MEMBER controlRect_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* labelContainer MEMBER labelContainer_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* label MEMBER label_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::InputField* input MEMBER input_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* border MEMBER border_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* readOnlyBackground MEMBER readOnlyBackground_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* indicator MEMBER indicator_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* validationMessage MEMBER validationMessage_ REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* buttonArea MEMBER buttonArea_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* staticIcon MEMBER staticIcon_)
    Q_PROPERTY(varnholm::ContentHostControl* iconButtonHost MEMBER iconButtonHost_)

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;
    void OnShown() override;
    void OnHidden() override;

private:
    void UpdateFocusLook();
    void MoveLabel(double targetY);
    void UpdateValidationLook();
    /// The static icon or the tappable icon button, as the view model asks.
    void UpdateIcon();
    /// Moves the icons left of the extra button when there is one, and narrows the typed text.
    void PlaceBesideButton(bool hasIcon, bool hasButton);

    struct TemplatePlace {
        scene::SceneObject* object;
        QPointF position;
        QPointF sizeDelta;
    };

    scene::SceneObject* controlRect_ = nullptr;
    scene::SceneObject* labelContainer_ = nullptr;
    widgets::TextElement* label_ = nullptr;
    widgets::InputField* input_ = nullptr;
    widgets::Picture* border_ = nullptr;
    widgets::Picture* readOnlyBackground_ = nullptr;
    widgets::Picture* indicator_ = nullptr;
    widgets::TextElement* validationMessage_ = nullptr;
    ContentHostControl* buttonArea_ = nullptr;
    widgets::Picture* staticIcon_ = nullptr;
    ContentHostControl* iconButtonHost_ = nullptr;
    rx::CompositeDisposable inputEvents_;
    rx::Disposable labelMove_;
    /// The icons' and the text's places as the template gives them, read on first use.
    std::optional<std::vector<TemplatePlace>> templatePlaces_;
};

}  // namespace varnholm
