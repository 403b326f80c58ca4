/*
 * Fills the view model's reactive properties from a style, once, in the constructor; no reference
 * to the style is kept. Literals and keys are carried over separately, and the choice between them
 * is left to the control that binds them.
 */
#include "ui/progress/FullScreenProgressVM.h"

namespace varnholm {

FullScreenProgressVM::FullScreenProgressVM(const IFullScreenProgressStyle& style) {
    IsVisible.SetValue(style.IsVisible);
    State.SetValue(style.State);
    ProgressText.SetValue(style.ProgressText);
    ProgressTextKey.SetValue(style.ProgressTextKey);
    SuccessHeaderText.SetValue(style.SuccessHeaderText);
    SuccessHeaderTextKey.SetValue(style.SuccessHeaderTextKey);
    SuccessMessageText.SetValue(style.SuccessMessageText);
    SuccessMessageTextKey.SetValue(style.SuccessMessageTextKey);
    FailureHeaderText.SetValue(style.FailureHeaderText);
    FailureHeaderTextKey.SetValue(style.FailureHeaderTextKey);
    FailureMessageText.SetValue(style.FailureMessageText);
    FailureMessageTextKey.SetValue(style.FailureMessageTextKey);
}

}  // namespace varnholm
