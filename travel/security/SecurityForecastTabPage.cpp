/*
 * Starts the page's time updater with the terminal from its view model.
 */
#include "travel/security/SecurityForecastTabPage.h"

namespace varnholm {

void SecurityForecastTabPage::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    (void)bindings;
    _timeUpdater->Init(ViewModel()->Terminal);
}

}  // namespace varnholm
