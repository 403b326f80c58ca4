#pragma once

namespace varnholm {

class App;
class ViewFactory;

/// Makes the popups, pickers, result screens and form parts known to the templates.
void RegisterPopupKitQmlTypes(const char* uri);

/// Registers which control and template draws each popup and picker view model.
void RegisterPopupKitMappings(ViewFactory& factory);

/// Makes the shared success, failure and progress screens known to the navigation manager.
void RegisterResultScreens(App& app);

}  // namespace varnholm
