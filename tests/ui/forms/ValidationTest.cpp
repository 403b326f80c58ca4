/*
 * Checks the form rules as plain functions, with no scene or widgets: the shared regular
 * expressions, the password rule and the checks for the different kinds of field. The FieldRules
 * functions return a result that carries validity, a key for the error text and the parameters to
 * put into it. Larger groups of cases are tables run through one loop, where an empty expected key
 * means a valid field. Text goes in as a local copy, because ValidateText writes the trimmed text
 * back.
 */
#include "ui/forms/FieldRules.h"
#include "ui/forms/Validation.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

// The e-mail and phone rules only search: an address inside a sentence matches, and the single
// digit in "abc1def" is enough for a phone number. The plate rule covers the whole text: 20
// letters pass but 21 fail, although those 21 contain a run of 20.
TEST(ValidationTest, SharedRulesMatchAsSearchesUnlessAnchored) {
    const struct {
        const QRegularExpression& rule;
        QString text;
        bool matches;
    } cases[] = {
        {Validation::EmailValidationRegex(), QStringLiteral("Maija.Virtanen@Example.FI"), true},
        {Validation::EmailValidationRegex(), QStringLiteral("write to me: anna@example.com please"), true},
        {Validation::EmailValidationRegex(), QStringLiteral("anna@example"), false},
        {Validation::EmailValidationRegex(), QStringLiteral("anna@example.c"), false},
        {Validation::PhoneNumberValidationRegex(), QStringLiteral("abc1def"), true},
        {Validation::PhoneNumberValidationRegex(), QStringLiteral("abcdef"), false},
        {Validation::NameValidationRegex(), QStringLiteral("Ö"), true},
        {Validation::NameValidationRegex(), QStringLiteral("\n"), false},
        {Validation::LicensePlate(), QStringLiteral("ABC-123"), true},
        {Validation::LicensePlate(), QString::fromUtf8("ÄÖÅ äöå"), true},
        {Validation::LicensePlate(), QStringLiteral("AB"), false},
        {Validation::LicensePlate(), QString(20, u'A'), true},
        {Validation::LicensePlate(), QString(21, u'A'), false},
        {Validation::LicensePlate(), QStringLiteral("ABC_123"), false},
        {Validation::LicensePlateAllowedCharacters(), QString::fromUtf8("å"), true},
        {Validation::LicensePlateAllowedCharacters(), QStringLiteral("#"), false},
    };
    for (const auto& c : cases) {
        // All rows share this one assertion, so the text is printed to show which of them failed.
        EXPECT_EQ(Validation::Matches(c.rule, c.text), c.matches) << c.text.toStdString();
    }
}

// "Abcdefg1" lacks a character that is neither letter nor digit, and "Ab1!" has all four kinds but
// is too short. "Äbcdefg1!" is long enough, yet its only capital lies outside ASCII and does not
// count.
TEST(ValidationTest, PasswordRuleNeedsBothAsciiCasesADigitAndAnotherCharacter) {
    EXPECT_FALSE(Validation::PasswordValidation(QString()));
    EXPECT_FALSE(Validation::PasswordValidation(QStringLiteral("Abcdefg1")));
    EXPECT_TRUE(Validation::PasswordValidation(QStringLiteral("Abcdefg1!")));
    EXPECT_FALSE(Validation::PasswordValidation(QStringLiteral("Ab1!")));
    EXPECT_FALSE(Validation::PasswordValidation(QString::fromUtf8("Äbcdefg1!")));
}

// The text is trimmed first, then tested for being empty, then for its format. Three spaces
// therefore pass as an optional phone number, where "abc" fails, but give the Required error in a
// required field.
TEST(ValidationTest, TextFieldTrimsAndChecksByKind) {
    const struct {
        QString text;
        bool required;
        // The rows of type Email leave this flag off and are still checked as addresses, so the
        // type alone is enough.
        bool email;
        TextInputType type;
        QString expectedKey;  // empty: valid
        // What the caller's string holds after the call, with the outer spaces gone and the letter
        // case unchanged.
        QString expectedText;
    } cases[] = {
        {QString(), false, true, TextInputType::Default, {}, {}},
        {QString(), true, true, TextInputType::Default, "Form.Error.Required", {}},
        {"  ANNA@EXAMPLE.COM ", true, false, TextInputType::Email, {}, "ANNA@EXAMPLE.COM"},
        {"anna@example", false, false, TextInputType::Email, "Form.Error.InvalidEmail", "anna@example"},
        {"abc1", false, false, TextInputType::PhoneNumber, {}, "abc1"},
        {"abc", false, false, TextInputType::PhoneNumber, "Form.Error.PhoneNumberInvalid", "abc"},
        {"   ", false, false, TextInputType::PhoneNumber, {}, ""},
        {"   ", true, false, TextInputType::Default, "Form.Error.Required", ""},
    };
    for (const auto& c : cases) {
        QString text = c.text;
        const auto result = FieldRules::ValidateText(text, c.required, true, c.email, c.type);
        EXPECT_EQ(result->IsValid(), c.expectedKey.isEmpty()) << c.text.toStdString();
        EXPECT_EQ(result->ErrorMessageKey(), c.expectedKey) << c.text.toStdString();
        EXPECT_EQ(text, c.expectedText);
    }
    // With the third argument false nothing is checked: this text passes although the field is
    // required and of type Email.
    QString unchecked = QStringLiteral("not an address");
    EXPECT_TRUE(FieldRules::ValidateText(unchecked, true, false, true, TextInputType::Email)->IsValid());
}

// "short" is both different from the other entry and too short, and the mismatch is what gets
// reported. Without a value to match, no comparison is made. "Ärlig1234" passes, so here a capital
// outside ASCII does count, unlike in PasswordValidation, and a digit is enough without a special
// character.
TEST(ValidationTest, PasswordFieldReportsMismatchFirstThenFormat) {
    const struct {
        QString text;
        std::optional<QString> matching;
        QString expectedKey;
    } cases[] = {
        {"short", QStringLiteral("other"), "Form.Error.MatchingPasswords"},
        {"short1A", std::nullopt, "Form.Error.PasswordLength"},
        {"onlyLetters", std::nullopt, "Form.Error.PasswordNumberOrSpecialCharacter"},
        {"lower1234", std::nullopt, "Form.Error.PasswordNoUpperCase"},
        {"UPPER1234", std::nullopt, "Form.Error.PasswordNoLowerCase"},
        {QString::fromUtf8("Ärlig1234"), QString::fromUtf8("Ärlig1234"), {}},
    };
    for (const auto& c : cases) {
        QString text = c.text;
        const auto result = FieldRules::ValidatePassword(text, true, true, c.matching);
        EXPECT_EQ(result->ErrorMessageKey(), c.expectedKey) << c.text.toStdString();
    }
    // Seven characters are one too few. The parameter is the required minimum, 8, not the length
    // that was found.
    QString seven = QStringLiteral("Abcde1!");
    const auto length = FieldRules::ValidatePassword(seven, true, true, std::nullopt);
    EXPECT_EQ(length->Parameters(), QStringList{QStringLiteral("8")});
    // The first function turns the key into a text and the second puts the parameters in: {0} is
    // replaced by p[0], which is "8".
    const auto message = length->ErrorMessage(
        [](const QString&) { return QStringLiteral("At least {0} characters"); },
        [](const QString& text, const QStringList& p) { return QString(text).replace(QStringLiteral("{0}"), p[0]); });
    EXPECT_EQ(message, QStringLiteral("At least 8 characters"));
    // When the lookup finds no text, the key itself is returned, and no formatter is needed for
    // that.
    EXPECT_EQ(length->ErrorMessage([](const QString&) { return QString(); }, {}),
              QStringLiteral("Form.Error.PasswordLength"));
}

TEST(ValidationTest, OtherFieldKindsAndTheUnvalidatedResult) {
    EXPECT_EQ(FieldRules::ValidateToggle(false, true, true)->ErrorMessageKey(), QStringLiteral("Form.Error.Required"));
    // Differs from the call above only in the last argument: false switches the check off, so a
    // required toggle that is not set passes.
    EXPECT_TRUE(FieldRules::ValidateToggle(false, true, false)->IsValid());
    EXPECT_TRUE(FieldRules::ValidateToggleGroup(true, true, true)->IsValid());
    EXPECT_FALSE(FieldRules::ValidateToggleGroup(false, true, true)->IsValid());
    // An empty string counts as no choice, just like a missing value would; only a field that need
    // not be filled accepts that.
    EXPECT_FALSE(FieldRules::ValidateDropDown(QString(), true)->IsValid());
    EXPECT_TRUE(FieldRules::ValidateDropDown(std::nullopt, false)->IsValid());

    const QDateTime minimum(QDate(2026, 3, 2), QTime(10, 0));
    const QDateTime maximum(QDate(2026, 3, 2), QTime(18, 0));
    auto format = [](const QDateTime& bound) { return bound.toString(QStringLiteral("HH:mm")); };
    // 3600 seconds before 10:00 is 09:00. The parameter is the bound that was missed, run through
    // format, not the time that was entered.
    const auto early = FieldRules::ValidateDateTime(minimum.addSecs(-3600), minimum, maximum, true, format);
    EXPECT_EQ(early->ErrorMessageKey(), QStringLiteral("Form.Error.DateTimeTooEarly"));
    EXPECT_EQ(early->Parameters(), QStringList{QStringLiteral("10:00")});
    // The upper bound belongs to the range: exactly 18:00 is still valid.
    EXPECT_TRUE(FieldRules::ValidateDateTime(maximum, minimum, maximum, true, format)->IsValid());

    // A field that has not been checked yet must not pass for a valid one, so this result starts
    // out invalid.
    const auto never = FormFieldValidationResult::NotYetValidated();
    EXPECT_FALSE(never->IsValid());
    // Two such results do not compare equal, so a field's state cannot be recognised by comparing
    // it with a new one.
    EXPECT_NE(never, FormFieldValidationResult::NotYetValidated());
}

}  // namespace
}  // namespace varnholm
