/*
 * Strips the airline prefix from a member number and checks its last digit against the eight
 * before it. The check cleans the text itself, so callers can pass it as typed.
 */
#include "parking/contact/VidevodIvovMemberId.h"

namespace varnholm::VidevodIvovMemberId {

std::optional<QString> CleanVidevodIvovMemberId(const std::optional<QString>& text) {
    if (!text || !text->toLower().startsWith(QStringLiteral("ay"))) {
        return text;
    }
    return text->mid(2).trimmed();
}

bool ValidateVidevodIvovMemberId(const QString& text) {
    // Only a wholly empty text passes here; a bare "AY" is cleaned to nothing and fails the length
    // test.
    if (text.isEmpty()) {
        return true;
    }
    const QString cleaned = CleanVidevodIvovMemberId(text).value_or(QString());
    if (cleaned.size() != 9) {
        return false;
    }
    bool ok = false;
    const qlonglong value = cleaned.trimmed().toLongLong(&ok);
    if (!ok || value < 0) {
        return false;
    }
    // The number drops leading zeros; padding back to nine keeps each digit in its place.
    const QString digits = QStringLiteral("%1").arg(value, 9, 10, QLatin1Char('0'));
    if (digits.size() != 9) {
        return false;
    }
    // For 123456782 the odd places take 16 and the even ones 4 + 8 + 13 + 17 = 42; 200 - 58 = 142,
    // so the last digit must be 2.
    int sum = 200;
    for (int place = 1; place <= 8; ++place) {
        const int digit = digits[place - 1].digitValue();
        // Places 2, 4, 6 and 8 count the whole part of 2.2 times the digit, in tenths to stay exact.
        sum -= place % 2 == 1 ? digit : (22 * digit) / 10;
    }
    return ((sum % 10) + 10) % 10 == digits[8].digitValue();
}

}  // namespace varnholm::VidevodIvovMemberId
