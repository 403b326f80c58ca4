/*
 * Filters text one code point at a time and keeps a cursor at the matching place. Each character
 * is judged against the text kept so far, the survivors are then cut to the limit, and validate
 * sends the caller's text down the same path. Cursor positions are UTF-16 indexes while the limit
 * counts code points, so the two must not be mixed.
 */
#include "platform/widgets/InputFilter.h"

#include <QStringView>

namespace varnholm::widgets {
namespace {

// One code point as UTF-16, built by hand: QString::fromUcs4 reads its input as a UTF-32 text and
// drops a leading byte-order mark, which would leave nothing for a typed U+FEFF.
QString CharacterText(char32_t character) {
    if (QChar::requiresSurrogates(character)) {
        const QChar pair[2] = {QChar(QChar::highSurrogate(character)), QChar(QChar::lowSurrogate(character))};
        return QString(pair, 2);
    }
    return QString(QChar(char16_t(character)));
}

}  // namespace

void InputFilter::SetRegex(const QString& pattern) {
    // An empty pattern must stay empty, because Accepts reads that as no restriction. Anchored, it
    // would match only empty text and every character would be dropped.
    regex_ =
        pattern.isEmpty() ? QRegularExpression() : QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

// `before` is the text kept so far, not the raw input: as Integer "a-5" becomes "-5", and as
// Decimal "1.2,3" becomes "1.23".
bool InputFilter::Accepts(char32_t character, const QString& before) const {
    const QString single = CharacterText(character);
    const QChar first = single.front();
    switch (validation_) {
    case CharacterValidation::None: return true;
    case CharacterValidation::Integer:
        return (character >= '0' && character <= '9') || (character == '-' && before.isEmpty());
    case CharacterValidation::Decimal:
        return (character >= '0' && character <= '9') || (character == '-' && before.isEmpty()) ||
               ((character == '.' || character == ',') && !before.contains(QLatin1Char('.')) &&
                !before.contains(QLatin1Char(',')));
    case CharacterValidation::Alphanumeric: return QChar::isLetterOrNumber(character);
    case CharacterValidation::Name:
        return QChar::isLetter(character) || character == ' ' || character == '-' || character == '\'' ||
               character == '.';
    case CharacterValidation::EmailAddress:
        return (character < 128 && (first.isLetterOrNumber() || QStringView(u"!#$%&'*+-/=?^_`{|}~.@").contains(first)));
    case CharacterValidation::Regex:
        // A pattern that does not compile lets everything through instead of blocking the field.
        return !regex_.isValid() || regex_.pattern().isEmpty() || regex_.match(single).hasMatch();
    }
    return true;
}

QString InputFilter::Filter(const QString& text, int* cursor) const {
    QString kept;
    int newCursor = cursor ? *cursor : int(text.size());
    const QList<uint> characters = text.toUcs4();
    int utf16Index = 0;
    std::vector<int> keptEnds;  // UTF-16 end of each kept character in `kept`
    for (const uint character : characters) {
        const int length = character > 0xFFFF ? 2 : 1;
        if (Accepts(char32_t(character), kept)) {
            kept += CharacterText(char32_t(character));
            keptEnds.push_back(int(kept.size()));
        } else if (cursor && utf16Index < *cursor) {
            // Only characters dropped before the cursor move it: in "1a2" as Integer, a cursor at
            // 2 goes to 1.
            newCursor -= length;
        }
        utf16Index += length;
    }
    if (limit_ > 0 && int(keptEnds.size()) > limit_) {
        // Cut what was typed last: the characters just before the cursor, else the end.
        const int excess = int(keptEnds.size()) - limit_;
        // With a limit of 4, "abXcd" and the cursor at 3, the excess is 1 and three characters end
        // by the cursor, so the third is cut: "abcd", cursor 2. Without a cursor, newCursor is
        // past all kept text and the end is cut.
        int cursorChar = 0;
        while (cursorChar < int(keptEnds.size()) && keptEnds[cursorChar] <= newCursor) {
            ++cursorChar;
        }
        const int firstCut = std::max(0, cursorChar - excess);
        const int lastCut = firstCut + excess;  // exclusive, in characters
        const int from = firstCut == 0 ? 0 : keptEnds[firstCut - 1];
        const int to = keptEnds[lastCut - 1];
        kept.remove(from, to - from);
        if (newCursor >= to) {
            newCursor -= to - from;
        } else if (newCursor > from) {
            newCursor = from;
        }
    }
    if (cursor) {
        *cursor = std::clamp(newCursor, 0, int(kept.size()));
    }
    return kept;
}

QValidator::State InputFilter::validate(QString& input, int& position) const {
    input = Filter(input, &position);
    // The input has already been rewritten to fit, so there is never anything left to refuse.
    return Acceptable;
}

}  // namespace varnholm::widgets
