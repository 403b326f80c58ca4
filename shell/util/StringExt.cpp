/*
 * Stateless QString helpers for matching and shortening text.
 */
#include "shell/util/StringExt.h"

namespace varnholm::StringExt {

bool IsOneOf(const QString& text, const QStringList& values) {
    const QString lower = text.toLower();
    for (const QString& value : values) {
        if (value.toLower() == lower) {
            return true;
        }
    }
    return false;
}

bool ContainsCaseInsensitive(const std::optional<QString>& haystack, const std::optional<QString>& needle) {
    if (!haystack) {
        return false;
    }
    // The haystack is tested first, so two missing values give false.
    if (!needle) {
        return true;
    }
    return haystack->contains(*needle, Qt::CaseInsensitive);
}

QString Truncate(const QString& text, qsizetype toLength, const QString& trailIndicator) {
    const QList<uint> characters = text.toUcs4();
    if (text.isEmpty() || characters.size() <= toLength) {
        return text;
    }
    const auto* first = reinterpret_cast<const char32_t*>(characters.constData());
    // The length is clamped because fromUcs4 reads a size of -1 as null-terminated input; with
    // toLength -1, "abc" becomes just the trail indicator.
    return QString::fromUcs4(first, std::max<qsizetype>(toLength, 0)) + trailIndicator;
}

}  // namespace varnholm::StringExt
