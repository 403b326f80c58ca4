/*
 * Adds the apostrophe to Qt's escaping, afterwards, so the ampersand of "&#39;" is not escaped
 * again.
 */
#include "platform/text/HtmlEscape.h"

namespace varnholm::text {

QString EscapeHtml(const QString& text) {
    QString escaped = text.toHtmlEscaped();
    escaped.replace(u'\'', QStringLiteral("&#39;"));
    return escaped;
}

}  // namespace varnholm::text
