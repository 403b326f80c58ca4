#include "shopping/offers/TimeOffer.h"

#include "shell/navigation/ViewManager.h"

namespace varnholm::shopping {

QDateTime DeviceNow() {
    const auto navigation = ViewManager::Instance();
    return navigation ? navigation->GetClock().UtcNow() : QDateTime::currentDateTimeUtc();
}

}  // namespace varnholm::shopping
