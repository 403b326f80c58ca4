/*
 * One shared pattern cuts a text into tags and the runs between them, so the drawn text and the
 * plain reading agree on what is a tag. ToStyledText escapes the runs, passes on the known tags
 * and closes what stays open; VisibleText keeps the runs as they are and decodes the two entities.
 * Both mend lone surrogates first. Quote goes the other way and readies plain text for use inside
 * the markup.
 */
#include "platform/widgets/AppMarkup.h"

#include <QRegularExpression>

namespace varnholm::widgets {

namespace {

const QRegularExpression& Tags() {
    // Group 1 holds an italic or underline tag with its slash, group 2 an icon path, group 3 "lt"
    // or "amp". A match fills one of them and the others read as empty, which the callers use to
    // tell the kinds apart. "<icon:>" and "<I>" do not match and stay text.
    static const QRegularExpression tags(QStringLiteral("<(/?[iu])>|<icon:([A-Za-z0-9_/-]+)>|&(lt|amp);"));
    return tags;
}

// A lone surrogate makes the whole text invalid UTF-16, and a regular expression then finds
// nothing in it: the app's own tags would show as text. It stands as the replacement character.
QString WellFormed(const QString& text) {
    if (text.isValidUtf16()) {
        return text;
    }
    QString mended = text;
    for (qsizetype i = 0; i < mended.size(); ++i) {
        const bool pairs = mended.at(i).isHighSurrogate() && i + 1 < mended.size() && mended.at(i + 1).isLowSurrogate();
        if (pairs) {
            // Steps over the second half of a valid pair, which the next round would otherwise
            // take for a lone surrogate.
            ++i;
        } else if (mended.at(i).isSurrogate()) {
            mended[i] = QChar::ReplacementCharacter;
        }
    }
    return mended;
}

}  // namespace

QString AppMarkup::Escape(const QString& plain) {
    QString escaped = plain.toHtmlEscaped();
    // Follows the escaping, which would otherwise turn the brackets of "<br>" into visible text.
    escaped.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return escaped;
}

QString AppMarkup::Quote(const QString& plain) {
    QString quoted = plain;
    // "&" goes first: done after "<", it would turn the new "&lt;" into "&amp;lt;".
    quoted.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    quoted.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    return quoted;
}

QString AppMarkup::ToStyledText(const QString& original, const std::function<QString(const QString&)>& iconUrl,
                                double iconSize) {
    const QString markup = WellFormed(original);
    QString result;
    qsizetype position = 0;
    int openItalic = 0;
    int openUnderline = 0;
    auto matches = Tags().globalMatch(markup);
    while (matches.hasNext()) {
        const auto match = matches.next();
        // The run since the last match is plain text: "a<b<i>c" gives "a&lt;b<i>c</i>".
        result += Escape(markup.mid(position, match.capturedStart() - position));
        position = match.capturedEnd();
        const QString tag = match.captured(1);
        if (tag == QLatin1String("i")) {
            ++openItalic;
            result += QLatin1String("<i>");
        } else if (tag == QLatin1String("/i") && openItalic > 0) {
            // A closing tag with nothing open fits no branch and is dropped: "a</i>b" gives "ab".
            --openItalic;
            result += QLatin1String("</i>");
        } else if (tag == QLatin1String("u")) {
            ++openUnderline;
            result += QLatin1String("<u>");
        } else if (tag == QLatin1String("/u") && openUnderline > 0) {
            --openUnderline;
            result += QLatin1String("</u>");
        } else if (!match.captured(3).isEmpty()) {
            result += match.captured(0);  // a quoted "<" or "&" stays one character
        } else if (!match.captured(2).isEmpty()) {
            const QString url = iconUrl ? iconUrl(match.captured(2)) : QString();
            if (!url.isEmpty()) {
                const int size = int(std::lround(iconSize));
                result += QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%2\" align=\"middle\">")
                              .arg(url.toHtmlEscaped())
                              .arg(size);
            }
        }
    }
    result += Escape(markup.mid(position));
    // Close what the text left open, so one text cannot style what follows it.
    for (; openUnderline > 0; --openUnderline) {
        result += QLatin1String("</u>");
    }
    for (; openItalic > 0; --openItalic) {
        result += QLatin1String("</i>");
    }
    return result;
}

QString AppMarkup::VisibleText(const QString& original) {
    const QString markup = WellFormed(original);
    QString text;
    qsizetype position = 0;
    auto matches = Tags().globalMatch(markup);
    while (matches.hasNext()) {
        const auto match = matches.next();
        text += markup.mid(position, match.capturedStart() - position);
        position = match.capturedEnd();
        const QString entity = match.captured(3);
        if (entity == QLatin1String("lt")) {
            text += QLatin1Char('<');
        } else if (entity == QLatin1String("amp")) {
            text += QLatin1Char('&');
        }
    }
    return text + markup.mid(position);
}

}  // namespace varnholm::widgets
