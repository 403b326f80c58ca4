#pragma once

#include <QString>

#include <optional>

namespace varnholm::VidevodIvovMemberId {

/// The member number without its "AY" prefix (any case) and the blanks around the rest.
std::optional<QString> CleanVidevodIvovMemberId(const std::optional<QString>& text);
/// Empty is valid (the number is optional); otherwise nine digits whose last is the Luhn check
/// digit of the first eight.
bool ValidateVidevodIvovMemberId(const QString& text);

}  // namespace varnholm::VidevodIvovMemberId
