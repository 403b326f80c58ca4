#pragma once

#include <QString>

#include <vector>

namespace varnholm::testing {

/// Texts as an attacker, a broken backend or a careless paste would send them: markup of Qt's
/// rich text and of the app's own, entities, the icon syntax, control characters and code points
/// that text handling often gets wrong. Each must show as exactly these characters, or be
/// refused, and never crash, hang or style anything.
struct HostileText {
    const char* name;
    QString text;
};

inline QString CodePoints(std::initializer_list<char16_t> units) {
    return QString(reinterpret_cast<const QChar*>(std::data(units)), qsizetype(units.size()));
}

/// The characters a text shows: itself, with each lone surrogate as the replacement character.
inline QString AsShown(const QString& text) {
    QString shown;
    for (const char32_t point : text.toUcs4()) {
        shown += QStringView(QChar::fromUcs4(point));
    }
    return shown;
}

inline const std::vector<HostileText>& HostileTexts() {
    static const std::vector<HostileText> texts = {
        {"quoted entities", QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;")},
        {"a script tag", QStringLiteral("<script>alert(1)</script>")},
        {"the app's own tags", QStringLiteral("</i></u><i><u>styled")},
        {"rich text", QStringLiteral("<b>bold</b><font color=red>red</font><a href=\"x\">link</a><br>")},
        {"a picture", QStringLiteral("<img src=\"file:///etc/passwd\">")},
        {"the icon syntax", QStringLiteral("<icon:travel/news-warning> warning")},
        {"a stray ampersand and a broken tag", QStringLiteral("Fish & <chips")},
        {"numeric entities", QStringLiteral("&#60;b&#62; &#x3C;i&#x3E; &amp;amp;")},
        {"control characters", CodePoints({u'a', 0x0000, u'b', 0x0007, 0x001B, u'[', u'2', u'J', u'\r', u'\n', u'c'})},
        {"byte-order marks", CodePoints({0xFEFF, u'x', 0xFEFF, 0xFFFE})},
        {"non-characters", CodePoints({0xFFFF, 0xFDD0, 0xD83F, 0xDFFF})},
        {"a lone high surrogate", CodePoints({u'a', 0xD800, u'b'})},
        {"a lone low surrogate", CodePoints({0xDC00, u'z'})},
        {"combining marks", CodePoints({u'e', 0x0301, 0x0301, 0x0301, 0x20DD})},
        {"direction marks", CodePoints({0x202E, u'a', u'b', u'c', 0x202C, 0x200F, 0x2066, 0x2069})},
        {"zero-width characters", CodePoints({0x200B, 0x200D, 0x2060, 0x00AD})},
        {"braces for the formatter", QStringLiteral("{0}{1}{99}{")},
    };
    return texts;
}

}  // namespace varnholm::testing
