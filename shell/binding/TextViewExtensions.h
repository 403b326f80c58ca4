#pragma once

#include "platform/rx/Disposable.h"
#include "shell/binding/ITextViewModel.h"

#include <functional>

namespace varnholm {

class LocalizationPackage;

namespace widgets {
class TextElement;
}

namespace TextViewExtensions {

/// The text a view model shows: the literal text, else the key's text in the loaded language (the
/// key itself when the language lacks it), with its numbered placeholders filled from the parameters.
QString ResolveText(const std::optional<QString>& text, const std::optional<QString>& key,
                    const std::optional<QStringList>& parameters, const LocalizationPackage& package);

/// Keeps `setText` fed with the resolved text, once at once and again whenever the key, the text or
/// the parameters change.
[[nodiscard]] rx::Disposable BindStrings(ITextViewModel& viewModel, const LocalizationPackage& package,
                                         std::function<void(const QString&)> setText);

/// Keeps the element's font, size, line spacing, alignment and style equal to the view model's:
/// five subscriptions, each applying the current value at once and then every change.
void BindFontSettings(ITextViewModel& viewModel, widgets::TextElement& text, rx::CompositeDisposable& bindings);

/// Sets the element's typeface from a font resource path ("fonts/Inter-Medium.otf", "Inter"); a
/// blank path keeps the one it has.
void ApplyFontPath(widgets::TextElement& text, const QString& fontPath);

/// Places the text inside its element as the alignment option says.
void ApplyAlignment(widgets::TextElement& text, TextAlignmentOptions alignment);

}  // namespace TextViewExtensions

}  // namespace varnholm
