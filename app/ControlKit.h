#pragma once

namespace varnholm {

class ViewFactory;

/// Makes the control kit's components known to the templates ("import Varnholm.Controls").
void RegisterControlKitQmlTypes();

/// Registers which control and template draws each view model of the control kit.
void RegisterControlKitMappings(ViewFactory& factory);

}  // namespace varnholm
