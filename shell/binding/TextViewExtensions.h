#pragma once

#include "platform/rx/Disposable.h"
#include "shell/binding/ITextViewModel.h"

#include <functional>

namespace varnholm {

class LocalizationPackage;

namespace TextViewExtensions {

/// The text a view model shows: the literal text, else the key's text in the loaded language (the
/// key itself when the language lacks it), with its numbered placeholders filled from the parameters.
QString ResolveText(const std::optional<QString>& text, const std::optional<QString>& key,
                    const std::optional<QStringList>& parameters, const LocalizationPackage& package);

/// Keeps `setText` fed with the resolved text, once at once and again whenever the key, the text or
/// the parameters change.
[[nodiscard]] rx::Disposable BindStrings(ITextViewModel& viewModel, const LocalizationPackage& package,
                                         std::function<void(const QString&)> setText);

}  // namespace TextViewExtensions

}  // namespace varnholm
