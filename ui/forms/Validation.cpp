/*
 * Holds the patterns and the password check shared by the forms. Each pattern is a function-local
 * static, built on the first call and then returned by reference to every caller.
 */
#include "ui/forms/Validation.h"

#include <algorithm>

namespace varnholm {

const QRegularExpression& Validation::EmailValidationRegex() {
    static const QRegularExpression expression(QStringLiteral(R"(\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\.[A-Z]{2,}\b)"),
                                               QRegularExpression::CaseInsensitiveOption);
    return expression;
}

const QRegularExpression& Validation::PhoneNumberValidationRegex() {
    static const QRegularExpression expression(QStringLiteral(R"([ 0-9\+\(\)-])"));
    return expression;
}

const QRegularExpression& Validation::NameValidationRegex() {
    static const QRegularExpression expression(QStringLiteral(".+"));
    return expression;
}

const QRegularExpression& Validation::LicensePlate() {
    // Anchored at both ends, so length counts: "AB" fails with 2 characters, "ABC-123" passes with
    // 7.
    static const QRegularExpression expression(QStringLiteral(u"^[A-Za-zÄäÖöÅå0-9\\-\\s]{3,20}$"));
    return expression;
}

const QRegularExpression& Validation::LicensePlateAllowedCharacters() {
    static const QRegularExpression expression(QStringLiteral(u"[A-Za-zÄäÖöÅå0-9\\-\\s]"));
    return expression;
}

bool Validation::PasswordValidation(const QString& password) {
    if (password.isEmpty() || password.size() < 8) {
        return false;
    }
    const bool upper = std::any_of(password.begin(), password.end(), IsUpper);
    const bool lower = std::any_of(password.begin(), password.end(), IsLower);
    const bool digit = std::any_of(password.begin(), password.end(), IsDigit);
    // Letters outside ASCII count here: "Abcdef1Å" passes because Å is the other character, while
    // "Abcdefg1" has none and fails.
    const bool other = std::any_of(password.begin(), password.end(),
                                   [](QChar c) { return !IsUpper(c) && !IsLower(c) && !IsDigit(c); });
    return upper && lower && digit && other;
}

}  // namespace varnholm
