/*
 * Turns a palette name into a painted colour on a text, a picture or a button. Setting the name or
 * creating the component leads to the parameterless `ApplyColor`, which looks the colour up,
 * settles the target and hands both to the overload that paints by kind of target. Changing the
 * target or an attribute alone repaints nothing.
 */
#include "ui/styles/ColorDefinitionHelper.h"

#include "ui/styles/ColorDefinitions.h"

#include "shell/util/Debug.h"

#include "platform/scene/SceneObject.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/TextElement.h"

namespace varnholm {

void ColorDefinitionHelper::SetColorName(varnholm::ColorName name) {
    colorName_ = name;
    ApplyColor();
}

void ColorDefinitionHelper::ApplyColor() {
    // A name set before the object exists is just stored; `OnCreated` paints it later.
    if (colorName_ == ColorName::Undefined || !Object()) {
        return;
    }
    const QColor color = ColorDefinitions::Instance().GetColor(colorName_);
    if (!target_) {
        // The guess is kept for later paints. `target_` is a `QPointer`, so it turns null when the
        // target is destroyed and the next paint guesses again.
        target_ = GuessTarget();
    }
    if (!target_) {
        Debug::LogWarning(QStringLiteral("Could not find target for color helper."));
        return;
    }
    ApplyColor(target_, color);
}

QObject* ColorDefinitionHelper::GuessTarget() const {
    // Graphics (text and pictures) come before buttons.
    if (auto* graphic = Object()->GetComponent<widgets::Graphic>()) {
        return graphic;
    }
    return Object()->GetComponent<widgets::Selectable>();
}

void ColorDefinitionHelper::ApplyColor(QObject* target, const QColor& color) const {
    // Texts are tested before graphics, since the graphic branch would ignore the attribute and
    // recolour a text even for `Outline`.
    if (auto* text = qobject_cast<widgets::TextElement*>(target)) {
        const auto attribute = RichTextColorAttribute;
        if (attribute == RichTextColorType::Main || attribute == RichTextColorType::Face) {
            text->SetColor(color);
        }
        return;
    }
    if (auto* graphic = qobject_cast<widgets::Graphic*>(target)) {
        graphic->SetColor(color);
        return;
    }
    if (auto* selectable = qobject_cast<widgets::Selectable*>(target)) {
        // Changes one entry in a copy of the whole block, so the other states keep their colours.
        widgets::ColorBlock block = selectable->Colors();
        switch (ButtonColorAttribute) {
        case ButtonColorType::Normal: block.normal = color; break;
        case ButtonColorType::Highlighted: block.highlighted = color; break;
        case ButtonColorType::Pressed: block.pressed = color; break;
        case ButtonColorType::Disabled: block.disabled = color; break;
        }
        selectable->SetColors(block);
    }
}

}  // namespace varnholm
