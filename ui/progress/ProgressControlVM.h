#pragma once

#include "ui/controls/ButtonControlViewModel.h"
#include "ui/styles/ProgressStyle.h"

#include "shell/binding/IUIViewModel.h"

#include <functional>
#include <memory>
#include <optional>

namespace varnholm {

/// The inline loading control: hidden while idle, a spinner with a text while loading, and a
/// header, a message and a retry button after an error. Each text is a literal or a key; the literal wins.
class ProgressControlVM : public BaseUIViewModel {
public:
    using ProgressLoadingState = varnholm::ProgressLoadingState;

    ProgressControlVM();
    /// A style whose values were never set gives an invisible, idle control.
    explicit ProgressControlVM(const IProgressStyle& style);

    rx::ReactiveProperty<std::optional<QString>> LoadingText;
    rx::ReactiveProperty<std::optional<QString>> LoadingTextKey;
    rx::ReactiveProperty<ProgressLoadingState> LoadingState{ProgressLoadingState::Idle};
    rx::ReactiveProperty<std::optional<QString>> ErrorHeaderText;
    rx::ReactiveProperty<std::optional<QString>> ErrorHeaderTextKey;
    rx::ReactiveProperty<std::optional<QString>> ErrorMessageText;
    rx::ReactiveProperty<std::optional<QString>> ErrorMessageTextKey;
    rx::ReactiveProperty<std::shared_ptr<ButtonControlViewModel>> RetryButtonVM;
    /// What the retry button runs; every new value becomes the button's action.
    rx::ReactiveProperty<std::function<void()>> RetryClickAction;

private:
    void MakeRetryButton();
    rx::CompositeDisposable subscriptions_;
};

}  // namespace varnholm
