#pragma once

#include "shell/screens/IPresenter.h"

namespace varnholm {

/// Where a successful login or sign-up leads: back to the screen that asked for the account when it
/// is still on the stack, or, when none asked, back to the account menu; otherwise the home screen
/// becomes the root.
void ReturnAfterLogin(PresenterType returnPresenterType);

/// Pops screens until one of `type` is on top; without one, the home screen becomes the root.
void ReturnToPresenterOrHome(PresenterType type);

}  // namespace varnholm
