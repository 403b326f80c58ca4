#pragma once

#include "shell/screens/ElementConfig.h"

#include <QString>

namespace varnholm {

/// A service tile of the home screen as its configuration resource sets it up.
class ServiceButtonCfg : public ElementConfig {
public:
    /// The resource read when none is named: the home screen's first tile.
    static constexpr const char* ConfigName = "PreOrder";

    QString TemplateName() const override { return QStringLiteral("ServiceButton"); }

    /// The tile's background picture.
    QString Background;
    /// The tile's icon.
    QString Icon;
    QString TitleKey;
    /// The screen configuration resource that a tap opens.
    QString OnboardingCfg;
    /// The onboarding bubble's text.
    QString NotificationDescriptionKey;

protected:
    void ReadValues(const QJsonObject& values) override;
};

}  // namespace varnholm
