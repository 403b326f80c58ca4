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
    Q_PROPERTY(int buttonColorAttribute MEMBER buttonColorAttribute_)
    Q_PROPERTY(int richTextColorAttribute MEMBER richTextColorAttribute_)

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

    void SetTarget(QObject* target) { target_ = target; }
    void ApplyColor();
    /// The graphic or button on its own object, or none.
    QObject* GuessTarget() const;
    void ApplyColor(QObject* target, const QColor& color) const;

protected:
    void OnCreated() override { ApplyColor(); }

private:
    varnholm::ColorName colorName_ = varnholm::ColorName::Undefined;
    QPointer<QObject> target_;
    int buttonColorAttribute_ = 0;
    int richTextColorAttribute_ = static_cast<int>(RichTextColorType::Main);
};

}  // namespace varnholm
