// Every code point typed or pasted into a filtered field is taken or refused: no abort, no broken
// UTF-16, nothing beyond the limit.
#include "platform/scene/SceneObject.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/InputFilter.h"
#include "tests/support/HostileTexts.h"
#include "tests/support/SceneHarness.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>

#include <algorithm>

#include <gtest/gtest.h>

namespace varnholm::testing {
namespace {

using widgets::CharacterValidation;

// One way to set up a filter. `regex` is filled in for the Regex kind alone, and a `limit` of 0
// means no limit.
struct Filtering {
    const char* name;
    CharacterValidation validation;
    QString regex;
    int limit;
};

// Both tests walk this one table, so a kind added here is tried on the bare filter and in a real
// field. It is built at the first call and lives until the program ends.
const std::vector<Filtering>& Filterings() {
    static const std::vector<Filtering> filterings = {
        {"none", CharacterValidation::None, {}, 0},
        {"none, limited", CharacterValidation::None, {}, 3},
        {"integer", CharacterValidation::Integer, {}, 0},
        {"decimal", CharacterValidation::Decimal, {}, 0},
        {"alphanumeric", CharacterValidation::Alphanumeric, {}, 0},
        {"name", CharacterValidation::Name, {}, 0},
        {"e-mail address", CharacterValidation::EmailAddress, {}, 0},
        {"regular expression", CharacterValidation::Regex, QStringLiteral("[A-Z0-9]"), 0},
    };
    return filterings;
}

// Counts a surrogate pair once, where size() counts it twice: U+1F600 has a size of 2 and a count
// of 1. A lone half becomes one replacement character and so counts as one too.
qsizetype CodePointCount(const QString& text) {
    return text.toUcs4().size();
}

// Every code point there is, surrogate halves and non-characters included, in one text.
QString EveryCodePoint() {
    QString text;
    // Room for two units per code point, more than is needed, as those below 0x10000 take one; it
    // spares the loop repeated growth.
    text.reserve(2 * 0x110000);
    for (char32_t point = 0; point <= 0x10FFFF; ++point) {
        // From 0x10000 on a code point takes two units: 0x1F600 becomes D83D and DE00. Below that
        // the value is added as it is, lone halves included. DBFF and DC00 end up side by side and
        // read as one pair, so the text counts one code point fewer than the loop has turns.
        if (QChar::requiresSurrogates(point)) {
            text.append(QChar(QChar::highSurrogate(point)));
            text.append(QChar(QChar::lowSurrogate(point)));
        } else {
            text.append(QChar(char16_t(point)));
        }
    }
    return text;
}

// What one key press at a time would bring: a surrogate pair together, a lone half alone.
QStringList Keystrokes(const QString& text) {
    QStringList keys;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The bound is checked before the next unit is read, so a high half at the very end counts
        // as alone. "a" followed by U+1F600 has three units and gives two keys.
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        keys.append(text.mid(i, pair ? 2 : 1));
        i += pair ? 1 : 0;
    }
    return keys;
}

// From the space to the tilde; a tab, a line break or a delete character makes it false, and an
// empty text is true.
bool IsPrintableAscii(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
}

TEST(HostileTyping, EveryCodePointPassesEveryFilter) {
    const QString every = EveryCodePoint();
    for (const Filtering& filtering : Filterings()) {
        SCOPED_TRACE(filtering.name);
        widgets::InputFilter filter;
        filter.SetValidation(filtering.validation);
        filter.SetRegex(filtering.regex);
        filter.SetCharacterLimit(filtering.limit);
        // The cursor starts behind the last unit. Filter may shorten the text, so it has to move
        // the cursor back to stay inside what is kept.
        int cursor = int(every.size());
        const QString kept = filter.Filter(every, &cursor);
        EXPECT_TRUE(kept.isValidUtf16());
        EXPECT_GE(cursor, 0);
        EXPECT_LE(cursor, kept.size());
        // Exactly the limit, as the limited entry refuses no character by kind and the text is far
        // longer than 3. An entry that pairs a limit with a strict kind would have to let at least
        // that many through.
        if (filtering.limit > 0) {
            EXPECT_EQ(CodePointCount(kept), filtering.limit);
        }
        if (filtering.validation == CharacterValidation::None && filtering.limit == 0) {
            // Nothing is refused: each code point survives, a lone surrogate as the replacement.
            EXPECT_EQ(CodePointCount(kept), CodePointCount(every));
        }
    }
}

// Each hostile text typed key by key, then pasted whole, into a real field of each kind.
TEST(HostileTyping, TypedAndPastedTextsReachTheFieldFilteredAndWhole) {
    SceneHarness harness;
    scene::SceneObject* object = harness.NewObject(QStringLiteral("Field"));
    object->SetAnchors({0, 1}, {1, 1});
    object->SetPivot({0.5, 1});
    object->SetAnchoredPosition({0, -100});
    object->SetSizeDelta({-32, 48});
    auto* field = object->AddComponent<widgets::InputField>();
    harness.RunFrames(1);
    harness.Tap(*object);
    // Key presses go to whatever has the focus, so without it the loops below would test nothing.
    ASSERT_TRUE(field->IsFocused());
    QQuickItem* input = nullptr;
    // The item that does the editing is a child of the field's object, known here by its invokable
    // paste(); indexOfMethod gives -1 for items without one.
    for (QQuickItem* child : object->childItems()) {
        if (child->metaObject()->indexOfMethod("paste()") >= 0) {
            input = child;
        }
    }
    ASSERT_NE(input, nullptr);

    for (const Filtering& filtering : Filterings()) {
        field->SetCharacterValidation(filtering.validation);
        field->SetRegex(filtering.regex);
        field->SetCharacterLimit(filtering.limit);
        for (const HostileText& hostile : HostileTexts()) {
            SCOPED_TRACE(std::string(filtering.name) + ", " + hostile.name);
            // The same field serves all rounds, so it is emptied before typing and again before
            // pasting; otherwise a limit could already be used up by the text before.
            field->SetText({});
            for (const QString& key : Keystrokes(hostile.text)) {
                harness.KeyClick(Qt::Key_unknown, key);
            }
            const QString typed = field->Text();
            EXPECT_TRUE(typed.isValidUtf16());
            // With a limit of 3 at most 3 code points may stay; without one, filtering may drop
            // characters but not add any.
            EXPECT_LE(CodePointCount(typed), filtering.limit > 0 ? filtering.limit : CodePointCount(hostile.text));

            field->SetText({});
            QGuiApplication::clipboard()->setText(hostile.text);
            QMetaObject::invokeMethod(input, "paste");
            harness.RunFrames(1);
            const QString pasted = field->Text();
            EXPECT_TRUE(pasted.isValidUtf16());
            EXPECT_LE(CodePointCount(pasted), filtering.limit > 0 ? filtering.limit : CodePointCount(hostile.text));
            // The one case where the exact result is known: nothing is filtered or cut, and the
            // text has no control characters or broken pairs that the field might change.
            if (filtering.validation == CharacterValidation::None && filtering.limit == 0 &&
                IsPrintableAscii(hostile.text)) {
                EXPECT_EQ(pasted, hostile.text);
            }
        }
    }
}

}  // namespace
}  // namespace varnholm::testing
