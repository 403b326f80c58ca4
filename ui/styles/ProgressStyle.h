#pragma once

#include "ui/styles/BaseStyles.h"

#include <functional>
#include <optional>

namespace varnholm {

/// The three looks of the inline loading control.
enum class ProgressLoadingState { Idle = 0, Loading = 1, Error = 2 };

/// The settings of the inline loading control; each text is a literal or a key.
struct IProgressStyle : IUIBaseStyle {
    std::optional<QString> LoadingText;
    std::optional<QString> LoadingTextKey;
    ProgressLoadingState LoadingState = ProgressLoadingState::Idle;
    std::optional<QString> ErrorHeaderText;
    std::optional<QString> ErrorHeaderTextKey;
    std::optional<QString> ErrorMessageText;
    std::optional<QString> ErrorMessageTextKey;
    std::function<void()> RetryClickAction;
};

/// Everything empty: an invisible, idle control.
struct ProgressStyle : IProgressStyle {
    ProgressStyle() { IsVisible = false; }
};

/// The three looks of the in-place progress overlay.
enum class FullScreenProgressState { Progress = 0, Success = 1, Failure = 2 };

/// The settings of the in-place progress overlay; each text is a literal or a key.
struct IFullScreenProgressStyle {
    bool IsVisible = false;
    FullScreenProgressState State = FullScreenProgressState::Progress;
    std::optional<QString> ProgressText;
    std::optional<QString> ProgressTextKey;
    std::optional<QString> SuccessHeaderText;
    std::optional<QString> SuccessHeaderTextKey;
    std::optional<QString> SuccessMessageText;
    std::optional<QString> SuccessMessageTextKey;
    std::optional<QString> FailureHeaderText;
    std::optional<QString> FailureHeaderTextKey;
    std::optional<QString> FailureMessageText;
    std::optional<QString> FailureMessageTextKey;
};

/// A visible overlay in its progress look, without texts.
struct FullScreenProgressStyle : IFullScreenProgressStyle {
    FullScreenProgressStyle() { IsVisible = true; }
};

}  // namespace varnholm
