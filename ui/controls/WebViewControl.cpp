/*
 * Hosts a web view with a loading indicator and connects it to the view model's callbacks.
 * Page-finished events are held until an initial delay has run out; the first one let through
 * shows the web view and hides the indicator, and each one let through reaches OnPageFinished. The
 * web view is made on creation, or on binding if there is none, and is released after the base
 * class has done its own teardown.
 */
#include "ui/controls/WebViewControl.h"

#include "shell/navigation/ViewManager.h"

#include "platform/rx/Timer.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"

#include <chrono>
#include <cmath>
#include <optional>

namespace varnholm {
namespace {

constexpr double kTurnSeconds = 3.5;

double Seconds(const Clock& clock) {
    return std::chrono::duration<double>(clock.Elapsed()).count();
}

}  // namespace

void WebViewControl::OnCreated() {
    webView_ = web::CreateWebView(webViewArea_);
    // The indicator turns for the control's whole life, a full turn every 3.5 s, and keeps the fast
    // frame rate while it does.
    scene::Scene* scene = GetScene();
    const double start = Seconds(scene->GetClock());
    // The turn count starts at -1, so the first frame already counts as a new turn and registers a
    // transition.
    spin_ = scene->Frames().EveryFrame([this, scene, start, turns = -1](const scene::FrameInfo&) mutable {
        const double elapsed = Seconds(scene->GetClock()) - start;
        // After 4.375 s the remainder is 0.875 s, a quarter of a turn, which gives -90 degrees.
        spinner_->SetLocalRotation(-360.0 * std::fmod(elapsed, kTurnSeconds) / kTurnSeconds);
        if (const int turn = static_cast<int>(elapsed / kTurnSeconds); turn != turns) {
            turns = turn;
            if (const auto manager = ViewManager::Instance()) {
                // The end time lies 4 s after this frame, half a second more than a turn, so the
                // next turn normally extends it before it runs out.
                manager->AddTransition(start + elapsed + kTurnSeconds + 0.5);
            }
        }
    });
}

void WebViewControl::OnDestroying() {
    // The frame callback uses the spinner and the scene, so it is stopped before anything is torn
    // down.
    spin_.Dispose();
    CustomControl<WebViewVM>::OnDestroying();
    webView_.reset();
}

void WebViewControl::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    if (!webView_) {
        webView_ = web::CreateWebView(webViewArea_);
    }
    WebViewVM& vm = *ViewModel();
    // Page-finished events wait for the initial delay; the latest one so far passes when it ends.
    auto delayPassed = std::make_shared<bool>(false);
    // Shared pointers let the timer and the page callback use the same state after this method has
    // returned.
    auto held = std::make_shared<std::optional<web::PageFinished>>();
    // Seconds become whole milliseconds, so 0.25 gives 250 and any smaller fraction is cut off.
    const auto delay = std::chrono::milliseconds(static_cast<long>(vm.InitialShowDelay.Value() * 1000));
    bindings.Add(rx::Timer(GetScene()->GetClock(), delay).Subscribe([this, delayPassed, held](const std::int64_t&) {
        *delayPassed = true;
        if (*held) {
            PageFinished(**held);
        }
    }));
    webView_->PageFinishedEvents().Subscribe(bindings, [this, delayPassed, held](const web::PageFinished& page) {
        if (*delayPassed) {
            PageFinished(page);
        } else {
            *held = page;
        }
    });
    webView_->PageStarted().Subscribe(bindings, [this](const QUrl& url) {
        // The view model is looked up at each event and its callback copied; without either, the
        // event is dropped.
        if (const auto callback = ViewModel() ? ViewModel()->OnPageStarted : nullptr) {
            callback(*webView_, url);
        }
    });
    // The callback is told of the close but cannot refuse it, as the answer is true either way.
    webView_->ShouldClose = [this] {
        if (const auto callback = ViewModel() ? ViewModel()->OnClose : nullptr) {
            callback(*webView_);
        }
        return true;
    };
    vm.LoadUrl.Subscribe(bindings, [this](const QString& url) {
        // Loading the empty address does nothing.
        if (!url.isEmpty()) {
            webView_->Load(QUrl(url));
        }
    });
    vm.NavigateBack.Subscribe(bindings, [this](const rx::Unit&) { webView_->GoBack(); });
    webView_->OpenExternally = [this](const QUrl& url) {
        if (const auto open = ViewModel() ? ViewModel()->OpenExternally : nullptr) {
            open(url);
        }
    };
    vm.OpenLinksInExternalBrowser.Subscribe(
        bindings, [this](const bool& external) { webView_->SetOpenLinksExternally(external); });
    // Once the first page has finished, the indicator stays off even if the property turns true.
    vm.DisplayLoadingIndicator.Subscribe(
        bindings, [this](const bool& show) { loadingIndicator_->SetActive(show && !initialLoadDone_); });
}

void WebViewControl::PageFinished(const web::PageFinished& page) {
    if (!initialLoadDone_) {
        webView_->UpdateFrame();
        webView_->Show();
        initialLoadDone_ = true;
        loadingIndicator_->SetActive(false);
    }
    if (const auto callback = ViewModel() ? ViewModel()->OnPageFinished : nullptr) {
        callback(*webView_, page.statusCode, page.url);
    }
}

}  // namespace varnholm
