#pragma once

#include "ui/controls/InputFieldControlViewModel.h"

#include <memory>

namespace varnholm {

/// A password field whose eye icon shows and hides the typed password.
std::shared_ptr<InputFieldControlViewModel> MakePasswordField(const QString& labelKey,
                                                              InputFieldControlViewModel::Validator validator,
                                                              const QString& validationMessageKey = {});

/// Switches a field between the hidden password and plain text.
void TogglePasswordVisibility(InputFieldControlViewModel& field);

}  // namespace varnholm
