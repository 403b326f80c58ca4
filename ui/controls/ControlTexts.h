#pragma once

#include "shell/binding/ITextViewModel.h"
#include "shell/localisation/LocalizationPackage.h"

#include "platform/rx/Disposable.h"

namespace varnholm::widgets {
class TextElement;
}

namespace varnholm::ControlTexts {

/// The running app's texts; a package without texts (keys show) when no app runs.
const LocalizationPackage& Package();

/// The text of a key in the loaded language, or the key itself.
QString Translate(const QString& key);

/// Keeps a text element showing the view model's text in its font, size, spacing, alignment,
/// style, margins and overflow.
void BindTextElement(BaseTextViewModel& viewModel, widgets::TextElement* text, rx::CompositeDisposable& bindings);

/// The same without the text itself: font, size, spacing, alignment, style, margins and overflow.
void BindFont(BaseTextViewModel& viewModel, widgets::TextElement* text, rx::CompositeDisposable& bindings);

}  // namespace varnholm::ControlTexts
