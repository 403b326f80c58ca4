#include "account/common/AccountOverlay.h"

namespace varnholm {

std::shared_ptr<FullScreenProgressVM> AccountOverlay::MakeModel(const QString& prefix) {
    IFullScreenProgressStyle style;
    style.IsVisible = false;
    style.State = FullScreenProgressState::Progress;
    style.ProgressTextKey = prefix + QStringLiteral(".ProgressPresenter.Description");
    style.SuccessHeaderTextKey = prefix + QStringLiteral(".SuccessPresenter.Title");
    style.SuccessMessageTextKey = prefix + QStringLiteral(".SuccessPresenter.Description");
    style.FailureHeaderTextKey = prefix + QStringLiteral(".FailPresenter.Title");
    style.FailureMessageTextKey = prefix + QStringLiteral(".FailPresenter.Description");
    return std::make_shared<FullScreenProgressVM>(style);
}

AccountOverlay::AccountOverlay(Clock& clock, std::shared_ptr<FullScreenProgressVM> model)
    : clock_(clock), model_(std::move(model)) {}

void AccountOverlay::ShowProgress() {
    timer_.Set({});
    model_->State.SetValue(FullScreenProgressState::Progress);
    model_->IsVisible.SetValue(true);
}

void AccountOverlay::ShowResult(FullScreenProgressState state, std::function<void()> afterHidden) {
    model_->State.SetValue(state);
    model_->IsVisible.SetValue(true);
    // The timer belongs to this overlay: a form that is gone shows and returns nothing more.
    timer_.Set(clock_.Schedule(ResultDisplayTime, [this, afterHidden = std::move(afterHidden)] {
        // The callback may close the form that owns this overlay, and this timer with it.
        const std::function<void()> next = afterHidden;
        model_->IsVisible.SetValue(false);
        if (next) {
            next();
        }
    }));
}

}  // namespace varnholm
