/*
 * Counts and cuts text by code point rather than by UTF-16 unit. Cut first converts the character
 * limit to a unit position, then moves that position back if it falls inside a grapheme, so the
 * result can be shorter than the limit.
 */
#include "platform/text/TextLength.h"

#include <QTextBoundaryFinder>

namespace varnholm::text {

qsizetype Length(const QString& text) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skips only the second half of a proper pair; a surrogate standing alone still counts as
        // one.
        if (!(text.at(i).isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate())) {
            ++count;
        }
    }
    return count;
}

QString Cut(const QString& text, qsizetype maxCharacters) {
    if (maxCharacters <= 0) {
        return {};
    }
    // Find where the first maxCharacters characters end, in UTF-16 units.
    qsizetype units = 0;
    qsizetype characters = 0;
    while (units < text.size() && characters < maxCharacters) {
        units += (text.at(units).isHighSurrogate() && units + 1 < text.size() && text.at(units + 1).isLowSurrogate())
                     ? 2
                     : 1;
        ++characters;
    }
    if (units >= text.size()) {
        return text;
    }
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    graphemes.setPosition(units);
    if (!graphemes.isAtBoundary()) {
        // An "e" followed by a combining accent, cut to 1, stops between the two; stepping back
        // gives 0 and an empty result.
        const qsizetype previous = graphemes.toPreviousBoundary();
        units = previous < 0 ? 0 : previous;
    }
    return text.left(units);
}

QString CutWithEllipsis(const QString& text, qsizetype maxCharacters, const QString& ellipsis) {
    if (Length(text) <= maxCharacters) {
        return text;
    }
    // The ellipsis comes on top of the limit, so the result can be longer than maxCharacters.
    return Cut(text, maxCharacters) + ellipsis;
}

}  // namespace varnholm::text
