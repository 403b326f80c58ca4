#pragma once

#include <QString>

namespace varnholm::PaymentCardText {

/// The card's own name, or its brand when the name is missing or blank.
QString NameOrType(const QString& cardName, const QString& type);
/// The shown name: "Untitled" when the name is missing or blank.
QString ShownName(const QString& name);
/// The brand picture of a card type, compared in lower case; a generic card for any other brand.
QString BrandPicture(const QString& type);
/// "***** " and the last four characters of the masked number; empty when there is no number.
QString MaskedNumber(const QString& pan);
/// "MM/YY" from the month and the last two characters of the year; empty when either is short.
QString Expiry(const QString& month, const QString& year);

}  // namespace varnholm::PaymentCardText
