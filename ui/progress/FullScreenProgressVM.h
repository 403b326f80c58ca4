#pragma once

#include "ui/styles/ProgressStyle.h"

#include "shell/binding/ICustomControlViewModel.h"

#include "platform/rx/ReactiveProperty.h"

#include <optional>

namespace varnholm {

/// The in-place overlay of a popup or screen: progress, then a success or a failure message in the
/// same place. Each text is a literal or a key; the literal wins.
class FullScreenProgressVM : public ICustomControlViewModel {
public:
    using ProgressState = FullScreenProgressState;

    FullScreenProgressVM() = default;
    explicit FullScreenProgressVM(const IFullScreenProgressStyle& style);

    rx::ReactiveProperty<bool> IsVisible{true};
    rx::ReactiveProperty<ProgressState> State{ProgressState::Progress};
    rx::ReactiveProperty<std::optional<QString>> ProgressText;
    rx::ReactiveProperty<std::optional<QString>> ProgressTextKey;
    rx::ReactiveProperty<std::optional<QString>> SuccessHeaderText;
    rx::ReactiveProperty<std::optional<QString>> SuccessHeaderTextKey;
    rx::ReactiveProperty<std::optional<QString>> SuccessMessageText;
    rx::ReactiveProperty<std::optional<QString>> SuccessMessageTextKey;
    rx::ReactiveProperty<std::optional<QString>> FailureHeaderText;
    rx::ReactiveProperty<std::optional<QString>> FailureHeaderTextKey;
    rx::ReactiveProperty<std::optional<QString>> FailureMessageText;
    rx::ReactiveProperty<std::optional<QString>> FailureMessageTextKey;
};

}  // namespace varnholm
