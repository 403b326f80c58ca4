#pragma once

#include "ui/styles/ColorName.h"

#include "platform/scene/Component.h"

#include <QPointer>

namespace varnholm {

/// Paints one palette colour onto the graphic or button beside it, when the template is built and
/// whenever its colour name changes. `Undefined` paints nothing.
class ColorDefinitionHelper : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(int colorName READ ColorNameValue WRITE SetColorNameValue)
    Q_PROPERTY(QObject* target MEMBER target_)
    Q_PROPERTY(int buttonColorAttribute READ ButtonColorAttributeValue WRITE SetButtonColorAttributeValue)
    Q_PROPERTY(int richTextColorAttribute READ RichTextColorAttributeValue WRITE SetRichTextColorAttributeValue)

public:
    /// Which entry of a button's colour block is painted.
    enum class ButtonColorType { Normal = 0, Highlighted = 1, Pressed = 2, Disabled = 3 };
    /// Which colour of a text is painted: its own, its outline or its face. Our texts draw no
    /// outline, so `Outline` leaves a text as it is.
    enum class RichTextColorType { Main = 0, Outline = 1, Face = 2 };

    varnholm::ColorName ColorName() const { return colorName_; }
    /// Stores the name and paints it at once.
    void SetColorName(varnholm::ColorName name);
    int ColorNameValue() const { return static_cast<int>(colorName_); }
    void SetColorNameValue(int value) { SetColorName(static_cast<varnholm::ColorName>(value)); }

    /// Which entry of a button target's colour block is painted.
    ButtonColorType ButtonColorAttribute = ButtonColorType::Normal;
    /// Which colour of a text target is painted.
    RichTextColorType RichTextColorAttribute = RichTextColorType::Main;

    void SetTarget(QObject* target) { target_ = target; }
    void ApplyColor();
    /// The graphic or button on its own object, or none.
    QObject* GuessTarget() const;
    void ApplyColor(QObject* target, const QColor& color) const;

protected:
    void OnCreated() override { ApplyColor(); }

private:
    int ButtonColorAttributeValue() const { return static_cast<int>(ButtonColorAttribute); }
    void SetButtonColorAttributeValue(int value) { ButtonColorAttribute = static_cast<ButtonColorType>(value); }
    int RichTextColorAttributeValue() const { return static_cast<int>(RichTextColorAttribute); }
    void SetRichTextColorAttributeValue(int value) { RichTextColorAttribute = static_cast<RichTextColorType>(value); }

    varnholm::ColorName colorName_ = varnholm::ColorName::Undefined;
    QPointer<QObject> target_;
};

}  // namespace varnholm
