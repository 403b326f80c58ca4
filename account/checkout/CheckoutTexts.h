#pragma once

#include "services/models/CheckoutModels.h"
#include "services/models/ShoppingCartType.h"

#include <QString>

#include <optional>
#include <utility>

namespace varnholm::CheckoutTexts {

/// The cart kind as the checkout analytics name it.
QString ShoppingAnalyticsName(ShoppingCartType type);
/// An item title as the checkout card shows it: its first 16 characters and "..." when longer.
QString ItemTitle(const QString& header);
/// The overlay's failure title and description keys for a refusal; none for an unknown code.
std::optional<std::pair<QString, QString>> FailureKeys(PaymentErrorCode code);

}  // namespace varnholm::CheckoutTexts
