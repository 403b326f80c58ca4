/*
 * Fills numbered placeholders in a single left-to-right pass, which is why inserted arguments are
 * never scanned for placeholders.
 */
#include "platform/text/Format.h"

namespace varnholm::text {

QString FormatList(const QString& pattern, const QStringList& arguments) {
    QString result;
    result.reserve(pattern.size());
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern.at(i);
        if (c != u'{') {
            result.append(c);
            ++i;
            continue;
        }
        // Read "{digits}"; anything else leaves the brace as plain text.
        qsizetype end = i + 1;
        while (end < pattern.size() && pattern.at(end).isDigit() && pattern.at(end).unicode() < 128) {
            ++end;
        }
        const bool closed = end > i + 1 && end < pattern.size() && pattern.at(end) == u'}';
        bool ok = false;
        // For "{12}" at i = 0, end is 3 and the two digits between are parsed. A number too large
        // for the type clears `ok`, so the brace stays as text.
        const qsizetype index = closed ? pattern.mid(i + 1, end - i - 1).toLongLong(&ok) : -1;
        if (closed && ok && index >= 0 && index < arguments.size()) {
            result.append(arguments.at(index));
            i = end + 1;
        } else {
            result.append(c);
            // Only the brace is consumed, so "{{0}" gives "{" followed by argument 0.
            ++i;
        }
    }
    return result;
}

}  // namespace varnholm::text
