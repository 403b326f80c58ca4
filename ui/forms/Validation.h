#pragma once

#include <QRegularExpression>
#include <QString>

namespace varnholm {

/// The shared input rules of the view-model forms. The expressions are searched, not anchored,
/// unless the pattern anchors itself: a phone number passes when it holds one allowed character.
class Validation {
public:
    static const QRegularExpression& EmailValidationRegex();
    static const QRegularExpression& PhoneNumberValidationRegex();
    static const QRegularExpression& NameValidationRegex();
    static const QRegularExpression& LicensePlate();
    /// One allowed licence-plate character; input fields use it as their character filter.
    static const QRegularExpression& LicensePlateAllowedCharacters();

    static constexpr int LicensePlateMaxLength = 20;
    static constexpr int CarModelMaxLength = 64;

    /// At least 8 characters with an ASCII upper-case letter, lower-case letter, digit and one
    /// character that is neither an ASCII letter nor an ASCII digit.
    static bool PasswordValidation(const QString& password);

    static bool IsLower(QChar c) { return c >= u'a' && c <= u'z'; }
    static bool IsUpper(QChar c) { return c >= u'A' && c <= u'Z'; }
    static bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

    /// Whether the expression is found anywhere in the text.
    static bool Matches(const QRegularExpression& expression, const QString& text) {
        return expression.match(text).hasMatch();
    }
};

}  // namespace varnholm
