/*
 * Tests how typed text becomes the content of a field. InputFilter is checked alone first, as a
 * plain step from typed to kept text; after that InputField is driven through the harness with
 * taps and keys. The usual path is to make a field, set its rules, run a frame, tap it for focus,
 * type, and compare Text() with what the rules leave over.
 */
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Selection.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/InputFilter.h"
#include "tests/support/SceneHarness.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace varnholm::widgets {
namespace {

using testing::SceneHarness;

// Holds raw pointers and frees neither; it only spares the tests a component lookup.
struct Field {
    scene::SceneObject* object;
    InputField* input;
};

// The field hangs from the top edge and stretches with its parent. A width delta of -32 leaves 16
// units free on either side, and y counts downwards from the top, hence the minus sign.
Field MakeField(SceneHarness& harness, const QString& name, double y) {
    scene::SceneObject* object = harness.NewObject(name);
    object->SetAnchors({0, 1}, {1, 1});
    object->SetPivot({0.5, 1});
    object->SetAnchoredPosition({0, -y});
    object->SetSizeDelta({-32, 48});
    return {object, object->AddComponent<InputField>()};
}

TEST(InputFilter, FiltersByCharacterAndCutsToTheLimitInCharacters) {
    struct Case {
        CharacterValidation validation;
        QString regex;
        int limit;
        QString typed;
        QString kept;
    };
    // A limit of 0 means no limit. A minus is kept only in front and a decimal point only once.
    // Letters beyond ASCII pass as alphanumeric, but not in an e-mail address. The regex is tried
    // on single characters, so it needs no repetition sign. In the last case the emoji takes two
    // QChars, so a limit of 3 keeps four of them: a, the pair and b.
    const Case cases[] = {
        {CharacterValidation::None, {}, 0, "Hyvää päivää!", "Hyvää päivää!"},
        {CharacterValidation::Integer, {}, 0, "-12a3-4", "-1234"},
        {CharacterValidation::Decimal, {}, 0, "3.14.15", "3.1415"},
        {CharacterValidation::Alphanumeric, {}, 0, "ABC-123 äö", "ABC123äö"},
        {CharacterValidation::Name, {}, 0, "Päivi O'Neil-Ek 3", "Päivi O'Neil-Ek "},
        {CharacterValidation::EmailAddress, {}, 0, "matti.meikäläinen@example.fi", "matti.meiklinen@example.fi"},
        {CharacterValidation::Regex, "[A-Z0-9]", 0, "ABC-123x", "ABC123"},
        {CharacterValidation::None, {}, 5, "äöäöäöä", "äöäöä"},
        // Characters outside the basic plane count once.
        {CharacterValidation::None,
         {},
         3,
         QString::fromUtf8("a\xF0\x9F\x98\x80"
                           "bc"),
         QString::fromUtf8("a\xF0\x9F\x98\x80"
                           "b")},
    };
    for (const Case& c : cases) {
        // A new filter for each case, so that no rule carries over from the one before.
        InputFilter filter;
        filter.SetValidation(c.validation);
        filter.SetRegex(c.regex);
        filter.SetCharacterLimit(c.limit);
        EXPECT_EQ(filter.Filter(c.typed), c.kept) << c.typed.toStdString();
    }
}

TEST(InputFilter, LimitCutsWhatWasJustTypedAtTheCursor) {
    InputFilter filter;
    filter.SetCharacterLimit(4);
    int cursor = 3;  // "ab" + typed "X" in the middle of "abcd"
    // Five characters meet a limit of 4. The one before the cursor goes, not the last one: cutting
    // at the end would leave "abXc" and lose the d that was there before.
    EXPECT_EQ(filter.Filter(QStringLiteral("abXcd"), &cursor), QStringLiteral("abcd"));
    EXPECT_EQ(cursor, 2);
}

TEST(TextInput, TapFocusesAndTypedKeysArriveFilteredAndLimited) {
    SceneHarness harness;
    Field field = MakeField(harness, QStringLiteral("Plate"), 100);
    field.input->SetCharacterValidation(CharacterValidation::Alphanumeric);
    field.input->SetCharacterLimit(6);
    QStringList edits;
    rx::Disposable subscription =
        field.input->ValueChanged().Subscribe([&edits](const QString& text) { edits.append(text); });
    harness.RunFrames(1);

    harness.Tap(*field.object);
    ASSERT_TRUE(field.input->IsFocused());
    EXPECT_EQ(harness.GetScene().GetSelection().Current(), field.object);
    // Hyphen and space are refused, which leaves "äbc12345", and the limit of 6 then keeps
    // "äbc123". Refused characters do not use up the limit.
    harness.TypeText(QStringLiteral("äb-c 12345"));
    EXPECT_EQ(field.input->Text(), QStringLiteral("äbc123"));
    EXPECT_EQ(edits.last(), QStringLiteral("äbc123"));
    harness.KeyClick(Qt::Key_Backspace);
    EXPECT_EQ(field.input->Text(), QStringLiteral("äbc12"));

    // Tapping elsewhere ends editing and further keys go nowhere.
    scene::SceneObject* elsewhere = harness.NewObject(QStringLiteral("Background"));
    elsewhere->SetAnchoredPosition({0, -200});
    harness.Tap(*elsewhere);
    EXPECT_FALSE(field.input->IsFocused());
    // A z would pass the filter, and with 5 of 6 characters there is room for it, so it is the
    // lost focus that keeps it out.
    harness.TypeText(QStringLiteral("z"));
    EXPECT_EQ(field.input->Text(), QStringLiteral("äbc12"));
}

TEST(TextInput, ContentTypeHintsButNeverFiltersAndPasswordMasks) {
    SceneHarness harness;
    Field number = MakeField(harness, QStringLiteral("Number"), 60);
    number.input->SetContentType(InputField::IntegerNumber);
    harness.RunFrames(1);
    harness.Tap(*number.object);
    // The letters stay although the content type speaks of integers: refusing them would take
    // SetCharacterValidation, which is not called here.
    harness.TypeText(QStringLiteral("12ab"));
    EXPECT_EQ(number.input->Text(), QStringLiteral("12ab"));

    Field password = MakeField(harness, QStringLiteral("Password"), 160);
    password.input->SetContentType(InputField::Password);
    harness.RunFrames(1);
    harness.Tap(*password.object);
    EXPECT_FALSE(number.input->IsFocused());
    harness.TypeText(QStringLiteral("sälä"));
    EXPECT_EQ(password.input->Text(), QStringLiteral("sälä"));
    EXPECT_NE(password.input->DisplayText(), QStringLiteral("sälä"));
    // One mask character stands for each typed one.
    EXPECT_EQ(password.input->DisplayText().size(), 4);
    // Switching to plain text shows the typed characters at once.
    password.input->SetContentType(InputField::Standard);
    EXPECT_EQ(password.input->DisplayText(), QStringLiteral("sälä"));
}

TEST(TextInput, ALongPasswordScrollsIntoTheMarginsAndIsCutOnlyAtTheFieldsEdge) {
    SceneHarness harness;
    Field password = MakeField(harness, QStringLiteral("Password"), 60);
    password.input->SetContentType(InputField::Password);
    harness.RunFrames(1);
    QQuickItem* text = nullptr;
    for (QQuickItem* child : password.object->childItems()) {
        // The class of the text item is private to Qt Quick, so the item is found by its class
        // name rather than by a cast.
        if (child->inherits("QQuickTextInput")) {
            text = child;
        }
    }
    ASSERT_NE(text, nullptr);
    // Where the caret stands in front of the character at `index`, in the field's own units.
    const auto caretX = [text, &password](int index) {
        // This moves the real cursor, which can scroll the text as well, so a call is more than a
        // measurement.
        text->setProperty("cursorPosition", index);
        return text->mapRectToItem(password.object, text->property("cursorRectangle").toRectF()).x();
    };
    // A short text starts 12 units in, the field's margin.
    harness.Tap(*password.object);
    harness.TypeText(QStringLiteral("a"));
    EXPECT_NEAR(caretX(0), 12, 0.5);

    // A long one scrolls: its end stays inside the margins, and the dots that scroll away run on into
    // the left margin, cut only where the field itself ends.
    harness.TypeText(QString(60, QLatin1Char('x')));
    const double width = password.object->width();
    // Index 61 is the end of the text, one "a" and 60 times "x". Half a unit is allowed for
    // rounding.
    EXPECT_LE(caretX(61), width - 12 + 0.5);
    EXPECT_TRUE(text->clip());
    // The clip rectangle is in the text item's own units and has to be mapped before it can be
    // compared with the field's edges.
    const QRectF clip = text->mapRectToItem(password.object, text->clipRect());
    EXPECT_NEAR(clip.left(), 0, 0.5);
    EXPECT_NEAR(clip.right(), width, 1.5);
}

TEST(TextInput, TextSetByCodeIsFilteredAndReadOnlyTakesNoFocus) {
    SceneHarness harness;
    Field field = MakeField(harness, QStringLiteral("Code"), 60);
    field.input->SetCharacterValidation(CharacterValidation::Integer);
    field.input->SetCharacterLimit(3);
    // The x goes first, which leaves "1234", and the limit then cuts that to "123".
    field.input->SetText(QStringLiteral("12x34"));
    EXPECT_EQ(field.input->Text(), QStringLiteral("123"));
    field.input->SetReadOnly(true);
    harness.RunFrames(1);
    harness.Tap(*field.object);
    EXPECT_FALSE(field.input->IsFocused());
    harness.TypeText(QStringLiteral("9"));
    EXPECT_EQ(field.input->Text(), QStringLiteral("123"));
}

}  // namespace
}  // namespace varnholm::widgets
