#pragma once

#include "platform/rx/Disposable.h"
#include "platform/time/Clock.h"
#include "ui/progress/FullScreenProgressVM.h"

#include <chrono>
#include <functional>
#include <memory>

namespace varnholm {

/// The full-screen overlay of the login and sign-up forms: progress from the tap until the answer,
/// then the success or failure texts for 3 s, after which it hides itself.
class AccountOverlay {
public:
    static constexpr std::chrono::seconds ResultDisplayTime{3};

    /// An overlay model with the form's keys: `prefix` + ".ProgressPresenter.Description", and so on.
    static std::shared_ptr<FullScreenProgressVM> MakeModel(const QString& prefix);

    AccountOverlay(Clock& clock, std::shared_ptr<FullScreenProgressVM> model);

    const std::shared_ptr<FullScreenProgressVM>& Model() const { return model_; }
    /// Whether the overlay is on show, from the tap until its result has been hidden again.
    bool IsShown() const { return model_->IsVisible.Value(); }

    void ShowProgress();
    /// Shows the result; 3 s later the overlay hides and `afterHidden` runs.
    void ShowResult(FullScreenProgressState state, std::function<void()> afterHidden);

private:
    Clock& clock_;
    std::shared_ptr<FullScreenProgressVM> model_;
    rx::SerialDisposable timer_;
};

}  // namespace varnholm
