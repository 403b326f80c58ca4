/*
 * Checks the text helpers: filling numbered placeholders, measuring and cutting text without
 * splitting a visible character, and escaping HTML. Formatting and cutting are driven by tables of
 * inputs and expected results, and a few single tests cover what does not fit a table.
 */
#include "platform/text/Format.h"
#include "platform/text/HtmlEscape.h"
#include "platform/text/TextLength.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace varnholm::text {
namespace {

// The test passes the same two arguments for each pattern, "A" and 7, so only {0} and {1} can be
// replaced.
struct FormatCase {
    const char* pattern;
    const char* expected;
};

class FormatTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTable, ReplacesNumberedPlaceholdersAndKeepsEverythingElse) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(Format(QString::fromUtf8(c.pattern), QStringLiteral("A"), 7), QString::fromUtf8(c.expected));
}

// Anything that is not a brace pair around a valid argument number stays as written, including an
// index without an argument and one too long for a 64-bit integer. Double braces are no escape: in
// "{{0}}" the inner {0} becomes A and the outer pair remains.
INSTANTIATE_TEST_SUITE_P(Text, FormatTable,
                         ::testing::Values(FormatCase{"{0} of {1}", "A of 7"}, FormatCase{"{1}{0}{1}", "7A7"},
                                           FormatCase{"{", "{"}, FormatCase{"}{", "}{"}, FormatCase{"{x}", "{x}"},
                                           FormatCase{"{99}", "{99}"}, FormatCase{"{0", "{0"},
                                           FormatCase{"{ 0}", "{ 0}"}, FormatCase{"{{0}}", "{A}"},
                                           FormatCase{"{-1}", "{-1}"}, FormatCase{"{}", "{}"},
                                           FormatCase{"{99999999999999999999}", "{99999999999999999999}"},
                                           FormatCase{"Gate {0} – ä {1}", "Gate A – ä 7"}, FormatCase{"", ""}));

TEST(Format, ArgumentsAreNotScannedAgain) {
    // The inserted "{1}" stays although an argument 1 exists, so text from an argument cannot pull
    // in another one.
    EXPECT_EQ(Format("{0} {1}", "{1}", "x"), QStringLiteral("{1} x"));
    EXPECT_EQ(FormatList("{0}", {}), QStringLiteral("{0}"));
    // The third value is the largest 64-bit unsigned number, which would come out negative if it
    // went through a signed type.
    EXPECT_EQ(Format("{0}/{1}/{2}/{3}", 2.5, -3, std::size_t{18446744073709551615u}, 1.5f),
              QStringLiteral("2.5/-3/18446744073709551615/1.5"));
}

struct CutCase {
    // Printed when a case fails. The generated test names use the index instead, because these
    // texts contain spaces.
    const char* name;
    QString text;
    qsizetype max;
    qsizetype length;
    QString cut;
};

class CutTable : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutTable, CountsAndCutsCharactersNotUnits) {
    const CutCase& c = GetParam();
    EXPECT_EQ(Length(c.text), c.length) << c.name;
    EXPECT_EQ(Cut(c.text, c.max), c.cut) << c.name;
}

// Each of these takes more UTF-16 units than it shows characters: the emoji and the accented
// letter take two units, the flag four.
const QString kPlane = QString::fromUtf8("\xF0\x9F\x9B\xAB");                 // an emoji outside the basic plane
const QString kAccent = QString::fromUtf8("e\xCC\x81");                       // e and a combining accent
const QString kFlag = QString::fromUtf8("\xF0\x9F\x87\xAB\xF0\x9F\x87\xAE");  // a flag of two symbols

// Length counts code points: the accented letter and the flag count as two each. A cut that would
// fall inside such a group moves back before it, so "caf" plus the accented letter, cut at 4,
// gives "caf". The emoji is one code point, so "ab" plus it fits a limit of 3.
INSTANTIATE_TEST_SUITE_P(
    Text, CutTable,
    ::testing::Values(
        CutCase{"short text stays", QStringLiteral("Gate"), 10, 4, QStringLiteral("Gate")},
        CutCase{"plain cut", QStringLiteral("Helsinki-Vantaa"), 8, 15, QStringLiteral("Helsinki")},
        CutCase{"Finnish letters are one each", QString::fromUtf8("Ääneä"), 3, 5, QString::fromUtf8("Ääne").left(3)},
        CutCase{"no half surrogate pair", QStringLiteral("ab") + kPlane + QStringLiteral("cd"), 3, 5,
                QStringLiteral("ab") + kPlane},
        CutCase{"accent stays with its letter", QStringLiteral("caf") + kAccent, 4, 5, QStringLiteral("caf")},
        CutCase{"flag is not split", QStringLiteral("x") + kFlag, 2, 3, QStringLiteral("x")},
        CutCase{"zero", QStringLiteral("abc"), 0, 3, QString()}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(TextLength, EllipsisOnlyWhenCut) {
    // The limit applies to the kept text alone: 16 characters remain, the last one a space, and
    // the three dots come on top.
    EXPECT_EQ(CutWithEllipsis(QStringLiteral("Parking receipt 1234"), 16), QStringLiteral("Parking receipt ..."));
    EXPECT_EQ(CutWithEllipsis(QStringLiteral("Parking"), 16), QStringLiteral("Parking"));
}

TEST(HtmlEscape, MarkupFromOutsideShowsAsText) {
    EXPECT_EQ(EscapeHtml(QStringLiteral("<b>Tom & 'Jerry'</b> \"x\"")),
              QStringLiteral("&lt;b&gt;Tom &amp; &#39;Jerry&#39;&lt;/b&gt; &quot;x&quot;"));
    // Text that is already escaped gets no special treatment; its ampersand is escaped again, so
    // the reader sees the entity as it was typed.
    EXPECT_EQ(EscapeHtml(QStringLiteral("&lt;")), QStringLiteral("&amp;lt;"));
}

}  // namespace
}  // namespace varnholm::text
