/*
 * Looks up controls' texts in the current localisation package and ties text elements to text view
 * models. Subscriptions go into the caller's `bindings` and capture the raw element pointer, so
 * they must end before the element does.
 */
#include "ui/controls/ControlTexts.h"

#include "shell/binding/TextViewExtensions.h"
#include "shell/localisation/LocalizationManager.h"
#include "shell/localisation/NoTextsPackage.h"

#include "platform/widgets/TextElement.h"

namespace varnholm::ControlTexts {
namespace {

using widgets::TextElement;

}  // namespace

// Without a manager, one static package is returned, so the reference stays valid in that case
// too.
const LocalizationPackage& Package() {
    if (const auto manager = LocalizationManager::Instance()) {
        return manager->Package();
    }
    static const NoTextsPackage none;
    return none;
}

// A key without a text is returned as it is, so the key itself shows.
QString Translate(const QString& key) {
    return Package().Text(key).value_or(key);
}

// The package is fetched once, at the time of binding.
void BindTextElement(BaseTextViewModel& viewModel, TextElement* text, rx::CompositeDisposable& bindings) {
    bindings.Add(
        TextViewExtensions::BindStrings(viewModel, Package(), [text](const QString& value) { text->SetText(value); }));
    BindFont(viewModel, text, bindings);
}

// Leaves the text itself alone, for a caller that sets it another way. Margins are read as left,
// top, right, bottom from x, y, z, w.
void BindFont(BaseTextViewModel& viewModel, TextElement* text, rx::CompositeDisposable& bindings) {
    TextViewExtensions::BindFontSettings(viewModel, *text, bindings);
    viewModel.Margins().Subscribe(
        bindings, [text](const QVector4D& m) { text->SetMargins(QMarginsF(m.x(), m.y(), m.z(), m.w())); });
    // Any mode other than ellipsis or truncate lets the text overflow visibly.
    viewModel.TextOverflowMode().Subscribe(bindings, [text](const TextOverflowModes& mode) {
        text->SetOverflow(mode == TextOverflowModes::Ellipsis   ? TextElement::Ellipsis
                          : mode == TextOverflowModes::Truncate ? TextElement::Truncate
                                                                : TextElement::OverflowVisible);
    });
}

}  // namespace varnholm::ControlTexts
