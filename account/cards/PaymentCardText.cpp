#include "account/cards/PaymentCardText.h"

namespace varnholm::PaymentCardText {

QString NameOrType(const QString& cardName, const QString& type) {
    return cardName.trimmed().isEmpty() ? type : cardName;
}

QString ShownName(const QString& name) {
    return name.trimmed().isEmpty() ? QStringLiteral("Untitled") : name;
}

QString BrandPicture(const QString& type) {
    const QString brand = type.toLower();
    if (brand == QStringLiteral("mastercard")) {
        return QStringLiteral("Images/Icons/mastercard-logo");
    }
    if (brand == QStringLiteral("visa")) {
        return QStringLiteral("Images/Icons/visa-logo");
    }
    return QStringLiteral("Images/Icons/big-credit-card");
}

QString MaskedNumber(const QString& pan) {
    // A card without a number shows nothing rather than a row of stars. A number masked in full
    // ("424242******4242") would push its last digits, the ones a traveller knows the card by, out
    // of the row, so only those follow the stars.
    constexpr int kShownDigits = 4;
    return pan.isEmpty() ? QString() : QStringLiteral("***** ") + pan.right(kShownDigits);
}

QString Expiry(const QString& month, const QString& year) {
    if (month.isEmpty() || year.size() < 2) {
        return {};
    }
    return month + QLatin1Char('/') + year.right(2);
}

}  // namespace varnholm::PaymentCardText
