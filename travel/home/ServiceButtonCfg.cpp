/*
 * Copies the tile's strings out of its JSON; a missing or non-string value becomes an empty
 * string, which for Icon makes ServiceButton hide the icon.
 */
#include "travel/home/ServiceButtonCfg.h"

#include <QJsonObject>

namespace varnholm {

void ServiceButtonCfg::ReadValues(const QJsonObject& values) {
    Background = values.value(QLatin1String("Background")).toString();
    Icon = values.value(QLatin1String("Icon")).toString();
    TitleKey = values.value(QLatin1String("TitleKey")).toString();
    OnboardingCfg = values.value(QLatin1String("OnboardingCfg")).toString();
    NotificationDescriptionKey = values.value(QLatin1String("NotificationDescriptionKey")).toString();
}

}  // namespace varnholm
