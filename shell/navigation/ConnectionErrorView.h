#pragma once

#include "platform/widgets/Button.h"
#include "shell/screens/View.h"

#include <functional>

namespace varnholm {

class ViewManager;

/// The full-screen notice shown when a screen needs the network and there is none: retry runs the
/// opener's action again, back closes the notice (and goes Back when the opener asked for it).
class ConnectionErrorView : public View {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Button* retryButton MEMBER retryButton REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* backButton MEMBER backButton REQUIRED)

public:
    void Start(ViewManager& manager);
    void OpenErrorScreen(std::function<void()> retryAction, bool backOnBack = true);
    bool IsOpen() const;

    widgets::Button* retryButton = nullptr;
    widgets::Button* backButton = nullptr;

protected:
    void OnDestroying() override { life_.Dispose(); }

private:
    ViewManager* manager_ = nullptr;
    std::function<void()> retryAction;
    bool reallyBack = true;
    rx::CompositeDisposable life_;
};

}  // namespace varnholm
