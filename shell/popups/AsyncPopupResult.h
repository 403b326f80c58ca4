#pragma once

#include "shell/util/AsyncResult.h"

namespace varnholm {

/// The handle returned when a popup is shown: `AsClosing` handlers run with the result when the
/// popup starts closing, `Then` handlers once its view is gone. A late handler runs at once.
template <class TResult = rx::Unit>
class AsyncPopupResult : public AsyncResult<TResult> {
public:
    static std::shared_ptr<AsyncPopupResult> Create() { return std::make_shared<AsyncPopupResult>(); }

    AsyncPopupResult& AsClosing(std::function<void(const TResult&)> onClosing) {
        closing_->Then(std::move(onClosing));
        return *this;
    }

    AsyncPopupResult& AsClosing(std::function<void()> onClosing) {
        closing_->Then(std::move(onClosing));
        return *this;
    }

    bool IsClosingCompleted() const { return closing_->IsCompleted(); }

    /// Runs the closing phase once: the first result stays and the `AsClosing` handlers run with it.
    void TryRunClosing(const TResult& result) { closing_->TryComplete(result); }

    /// The end: the closing phase runs first when it has not yet.
    void Finish(const TResult& result) {
        TryRunClosing(result);
        this->TryComplete(closing_->Result());
    }

private:
    std::shared_ptr<AsyncResult<TResult>> closing_ = AsyncResult<TResult>::Create();
};

}  // namespace varnholm
