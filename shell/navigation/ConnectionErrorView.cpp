/*
 * Runs a reusable notice whose buttons are wired once in Start, while OpenErrorScreen sets what
 * they do for each opening. Start has to come first, as it also hides the notice.
 */
#include "shell/navigation/ConnectionErrorView.h"

#include "platform/scene/SceneObject.h"
#include "shell/navigation/ViewManager.h"

namespace varnholm {

void ConnectionErrorView::Start(ViewManager& manager) {
    manager_ = &manager;
    if (retryButton) {
        retryButton->Clicked().Subscribe(life_, [this](const rx::Unit&) {
            // Hidden before the retry runs, so that a retry which fails at once and reopens the
            // notice leaves it visible.
            Object()->SetActive(false);
            // A copy, because the retry may call OpenErrorScreen, which replaces retryAction while
            // the function is still running.
            const auto retry = retryAction;
            if (retry) {
                retry();
            }
        });
    }
    if (backButton) {
        backButton->Clicked().Subscribe(life_, [this](const rx::Unit&) {
            Object()->SetActive(false);
            if (reallyBack && manager_) {
                manager_->Back();
            }
        });
    }
    Object()->SetActive(false);
}

void ConnectionErrorView::OpenErrorScreen(std::function<void()> retry, bool backOnBack) {
    retryAction = std::move(retry);
    reallyBack = backOnBack;
    Object()->SetAsLastSibling();
    Object()->SetActive(true);
}

bool ConnectionErrorView::IsOpen() const {
    return Object() && Object()->IsSelfActive();
}

}  // namespace varnholm
