#pragma once

#include "shell/binding/IUIViewModel.h"
#include "ui/controls/TabPageVM.h"

#include <QString>

#include <memory>

namespace varnholm {

/// One terminal tab of the security forecast screen.
class SecurityForecastTabPageVM : public BaseUIViewModel {
public:
    explicit SecurityForecastTabPageVM(QString terminal) : Terminal(std::move(terminal)) {}
    const QString Terminal;
};

/// The security forecast screen: tabs T1 and T2, each with its terminal's waiting time and forecast.
class SecurityForecastPresenterVM : public BaseUIViewModel {
public:
    SecurityForecastPresenterVM();
    std::shared_ptr<varnholm::TabPageVM> TabPageVM;
};

}  // namespace varnholm
