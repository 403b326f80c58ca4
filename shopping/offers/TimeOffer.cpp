/*
 * Words the time to an offer's expiry and reads the clock, falling back to bare seconds and the
 * system's UTC time when no manager exists.
 */
#include "shopping/offers/TimeOffer.h"

#include "shell/localisation/FormatManager.h"
#include "shell/navigation/ViewManager.h"

namespace varnholm::shopping {

std::optional<QString> TimeOffer::ExpirationTimeString(const QDateTime& now) const {
    const std::optional<std::chrono::seconds> left = TimeToExpiry(now);
    if (!left) {
        return std::nullopt;
    }
    const auto formats = FormatManager::Instance();
    // Past the expiry the count is negative: -60 a minute late.
    return formats ? formats->TimeDurationString(*left) : QString::number(left->count());
}

QDateTime DeviceNow() {
    const auto navigation = ViewManager::Instance();
    return navigation ? navigation->GetClock().UtcNow() : QDateTime::currentDateTimeUtc();
}

}  // namespace varnholm::shopping
