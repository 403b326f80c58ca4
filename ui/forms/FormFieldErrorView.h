#pragma once

#include "ui/forms/FormFieldValidationResult.h"

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/TextElement.h"

namespace varnholm {

/// Shows a field's error message under it while the field's result is invalid.
class FormFieldErrorView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* textContainer MEMBER container_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* errorText MEMBER text_ REQUIRED)

public:
    /// An invalid result opens the message with its text; a valid one closes it.
    void SetValidationResult(const FormFieldValidationResult::Ptr& result);
    bool IsVisible() const { return container_ && container_->IsSelfActive(); }
    /// Closes the message at once.
    void Reset();
    QString Message() const { return text_ ? text_->Text() : QString(); }

protected:
    void OnCreated() override { Reset(); }

private:
    scene::SceneObject* container_ = nullptr;
    widgets::TextElement* text_ = nullptr;
};

}  // namespace varnholm
