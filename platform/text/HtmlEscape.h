#pragma once

#include <QString>

namespace varnholm::text {

/// Makes text from outside (names, server messages) safe to place inside the app's own rich
/// text: markup characters show as themselves and start no tag or entity.
QString EscapeHtml(const QString& text);

}  // namespace varnholm::text
