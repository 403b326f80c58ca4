#pragma once

#include "tools/sandbox/RequestLog.h"

#include <functional>
#include <string>
#include <vector>

namespace varnholm {
class AddCardPresenter;
}

namespace varnholm::testing {

class AppDriver;

/// Whether the app's view factory draws every control-kit part the checkout and card screens are built from.
bool KitDrawsPaymentScreens(AppDriver& app);

/// The requests of `method` whose path begins with `pathStart`, oldest first.
std::vector<sandbox::LoggedRequest> RequestsStartingWith(const AppDriver& app, const std::string& method,
                                                         const std::string& pathStart);

/// Runs the app until `done` holds, at most 45 s, whatever else is in flight meanwhile: the web engine
/// and the sandbox answer in real time, while the app's clock moves on only a millisecond a look.
bool RunUntil(AppDriver& app, const std::function<bool()>& done);

/// Types into the sandbox's hosted card form and presses its "add" or "cancel" button, as a traveller would.
void FillCardForm(AddCardPresenter& screen, const char* number, const char* expiry, const char* name,
                  const char* button);

}  // namespace varnholm::testing
