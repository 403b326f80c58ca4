#pragma once

#include "shell/navigation/ApplicationManager.h"

namespace varnholm {

/// The version gate's dialog: the update's title and text over a row of hollow blue buttons. Confirm
/// opens the store page and leaves the dialog open; an optional update adds Cancel and can be
/// dismissed with Back, a forced one cannot.
std::shared_ptr<IResultPopupViewModel<PopupResult>> MakeUpdateDialog(const UpdateDialogContent& content);

}  // namespace varnholm
