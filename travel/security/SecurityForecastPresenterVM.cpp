#include "travel/security/SecurityForecastPresenterVM.h"

#include "travel/common/FlightUtils.h"

namespace varnholm {

SecurityForecastPresenterVM::SecurityForecastPresenterVM() {
    TabPageStyle style;
    // The labels are the terminals' own short names, the same in every language.
    style.Tabs.push_back({std::make_shared<SecurityForecastTabPageVM>(QString::fromLatin1(FlightUtils::TerminalOne)),
                          QStringLiteral("T1"), std::nullopt, false});
    style.Tabs.push_back({std::make_shared<SecurityForecastTabPageVM>(QString::fromLatin1(FlightUtils::TerminalTwo)),
                          QStringLiteral("T2"), std::nullopt, false});
    TabPageVM = std::make_shared<varnholm::TabPageVM>(style);
}

}  // namespace varnholm
