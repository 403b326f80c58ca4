#pragma once

#include "shell/navigation/ApplicationManager.h"
#include "shell/popups/OverlayManager.h"

namespace varnholm {

// The popups that the shell shows but cannot build itself, since the control kit sits beside it.

/// The version gate's dialog: the update's title and text over a row of hollow blue buttons. Confirm
/// opens the store page and leaves the dialog open; an optional update adds Cancel and can be
/// dismissed with Back, a forced one cannot.
std::shared_ptr<IResultPopupViewModel<PopupResult>> MakeUpdateDialog(const UpdateDialogContent& content);

/// The popup host's one message popup: the text it is given over a single OK button that accepts.
std::shared_ptr<IMessagePopupViewModel> MakeMessagePopup();

}  // namespace varnholm
