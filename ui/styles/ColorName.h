#pragma once

// The title bar and the binding core choose colours by name too, so the names live in the shell.
#include "shell/chrome/ColorName.h"

#include <QString>

namespace varnholm {

/// The enumeration name of a colour ("BrightBlue"); the number itself for a value outside the list.
QString ColorNameText(ColorName name);

/// The colour of that enumeration name, or none for a name the list lacks.
bool ColorNameFromText(const QString& text, ColorName& name);

}  // namespace varnholm
