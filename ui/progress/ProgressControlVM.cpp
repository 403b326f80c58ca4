/*
 * Fills a progress control's observable values, either with top-aligned, stretched defaults or
 * from a style, and builds the retry button that goes with them. Both constructors end in the same
 * button set-up, which subscribes to the retry action so that a later change of that property
 * reaches the existing button without rebuilding it.
 */
#include "ui/progress/ProgressControlVM.h"

#include "ui/styles/ButtonStylePresets.h"

namespace varnholm {

ProgressControlVM::ProgressControlVM() {
    VerticalAlignment().SetValue(varnholm::VerticalAlignment::Top);
    HorizontalAlignment().SetValue(varnholm::HorizontalAlignment::Stretch);
    MakeRetryButton();
}

ProgressControlVM::ProgressControlVM(const IProgressStyle& style) {
    IsVisible().SetValue(style.IsVisible);
    HorizontalAlignment().SetValue(style.HorizontalAlignment);
    VerticalAlignment().SetValue(style.VerticalAlignment);
    LoadingText.SetValue(style.LoadingText);
    LoadingTextKey.SetValue(style.LoadingTextKey);
    LoadingState.SetValue(style.LoadingState);
    ErrorHeaderText.SetValue(style.ErrorHeaderText);
    ErrorHeaderTextKey.SetValue(style.ErrorHeaderTextKey);
    ErrorMessageText.SetValue(style.ErrorMessageText);
    ErrorMessageTextKey.SetValue(style.ErrorMessageTextKey);
    RetryClickAction.SetValueAndForceNotify(style.RetryClickAction);
    MakeRetryButton();
}

void ProgressControlVM::MakeRetryButton() {
    auto button =
        std::make_shared<ButtonControlViewModel>(HollowBlueButtonStyle(QStringLiteral("Generic.Button.Retry")));
    button->FlexibleHeight.SetValue(1);
    RetryButtonVM.SetValueAndForceNotify(button);
    // The callback holds the button weakly, so the subscription does not keep it alive; once the
    // button is gone, a new action is ignored.
    std::weak_ptr<ButtonControlViewModel> weak = button;
    RetryClickAction.Subscribe(subscriptions_, [weak](const std::function<void()>& action) {
        if (const auto alive = weak.lock()) {
            alive->OnClickAction = action;
        }
    });
}

}  // namespace varnholm
