/*
 * Declares a page that has no display logic of its own: binding it passes the terminal on to the
 * time updater.
 */
#pragma once

#include "shell/binding/CustomControl.h"
#include "travel/security/SecurityForecastPresenterVM.h"
#include "travel/security/SecurityForecastTimeUpdater.h"

namespace varnholm {

/// One terminal's page of the security forecast screen.
class SecurityForecastTabPage : public CustomControl<SecurityForecastTabPageVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::SecurityForecastTimeUpdater* timeUpdater MEMBER _timeUpdater REQUIRED)

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;

private:
    // Set through the required property and used unchecked when the page is bound.
    SecurityForecastTimeUpdater* _timeUpdater = nullptr;
};

}  // namespace varnholm
