/*
 * Runs the web map inside a screen. Web view events go into a MapBridge, whose status drives the
 * progress bar, text and retry button, and whose messages start or stop position tracking or
 * navigate back. In the other direction, back, marker and position calls become scripts that the
 * bridge queues until the map has loaded. Tracking has two parts: a stored flag that remembers
 * what the map asked for, and a live subscription that is dropped on hiding and restored from the
 * flag.
 */
#include "travel/map/MapPresenter.h"

#include "platform/rx/Filter.h"
#include "platform/rx/Take.h"
#include "platform/scene/SceneObject.h"
#include "services/storage/Service.h"
#include "shell/navigation/ViewManager.h"
#include "shell/util/Debug.h"
#include "travel/common/TravelContext.h"
#include "travel/map/ObservableLocation.h"

#include <charconv>

namespace varnholm {
namespace {

/// A reading's single-precision number as the double that prints the same digits.
double Widen(float value) {
    // A plain cast would expose the float's rounding: 0.1f becomes 0.10000000149011612 as a
    // double. Going through the shortest text, "0.1", gives the double 0.1, which the position
    // script then prints as 0.1.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double result = 0;
    std::from_chars(buffer, written.ptr, result);
    return result;
}

}  // namespace

void MapPresenter::OnCreated() {
    auto options = std::make_shared<varnholm::TitleBarOptions>();
    options->HideNavigationButton = true;
    options->HideBackground = true;
    SetTitleBarOptions(options);
    _retryButton->Object()->SetActive(false);

    const auto context = RunningTravelContext();
    // Without a context neither the bridge nor the web view is made, so later methods have to test
    // both for null.
    if (!context) {
        return;
    }
    bridge_ = std::make_unique<MapBridge>(context->settings.mapBaseUrl);
    _webView =
        context->createWebView ? context->createWebView(_webViewContainer) : web::CreateWebView(_webViewContainer);
    if (!_webView) {
        return;
    }
    // The scheme must match the one MapBridge accepts as a message.
    _webView->SetAppSchemes({QStringLiteral("map")});
    _webView->OpenExternally = context->openExternal;
    web::WebView* view = _webView.get();
    bridge_->runScript = [view](const QString& js) { view->EvaluateJavaScript(js); };
    _webView->PageStarted().Subscribe(life_, [this](const QUrl& url) { bridge_->PageStarted(url); });
    _webView->PageFinishedEvents().Subscribe(
        life_, [this](const web::PageFinished& page) { bridge_->PageFinished(page.statusCode, page.url); });
    _webView->MessageReceived().Subscribe(life_, [this](const QUrl& message) { HandleMessage(message); });
    // The platform's back inside the page goes to the map's own back instead of closing it.
    _webView->ShouldClose = [this] {
        SendJsBack();
        return false;
    };
    // Subscribed only once the web view exists, because Display uses it unchecked; OnDestroying
    // ends this subscription before it resets the view.
    bridge_->Status().Subscribe(life_, [this](const LoadStatus& status) { Display(status); });
    // Loading comes last, so that the handlers above are in place for the page's first events.
    _webView->Load(bridge_->MapPageUrl(context->texts.LoadedLanguageCode()));
}

void MapPresenter::Display(LoadStatus status) {
    switch (status) {
    // Also the state a retry returns to, so it undoes what Error set: the failure text and the
    // retry button.
    case LoadStatus::Loading:
        _statusText->SetLocalizedKey(QStringLiteral("Map.Load.Text"));
        _statusText->Object()->SetActive(true);
        _retryButton->Object()->SetActive(false);
        _webView->Hide();
        _progressBar->StartIndeterminateProgress();
        break;
    case LoadStatus::PageLoaded: ShowPage(); break;
    case LoadStatus::MapLoaded:
        // The page may report its map before the load finishes; a finished load then keeps
        // MapLoaded, so this is the page's only chance to come into view.
        if (!_webView->IsVisible()) {
            ShowPage();
        }
        break;
    case LoadStatus::Error:
        _statusText->SetLocalizedKey(QStringLiteral("Map.Load.FailureText"));
        _statusText->Object()->SetActive(true);
        _progressBar->SetErrorStatus();
        _retryButton->Object()->SetActive(true);
        break;
    case LoadStatus::NotLoaded: break;
    }
}

void MapPresenter::ShowPage() {
    _progressBar->StopIndeterminateProgress();
    _statusText->Object()->SetActive(false);
    _webView->Show();
}

void MapPresenter::HandleMessage(const QUrl& message) {
    const auto context = RunningTravelContext();
    // Receive does more than classify: for a map-loaded message it sets the status and runs the
    // waiting scripts, which is why that case is empty below. Call it once per message.
    switch (bridge_->Receive(message)) {
    case MapBridge::Message::GoBack:
        // Only the map on top may take the traveller back; a late message must not pop another screen.
        if (const auto navigation = ViewManager::Instance();
            navigation && navigation->TopPresenterOnStack() == static_cast<IPresenter*>(this)) {
            navigation->Back(true);
        }
        break;
    case MapBridge::Message::StartPositionTracking:
        // The flag outlasts the subscription, so tracking resumes at the next showing. Without
        // preferences, tracking still starts now but is not remembered.
        if (context && context->preferences) {
            context->preferences->SetApplicationFlag(QString::fromLatin1(CurrentlyTrackingLocationKey), true);
        }
        StartObservingLocationChanges();
        break;
    case MapBridge::Message::StopPositionTracking:
        if (context && context->preferences) {
            context->preferences->SetApplicationFlag(QString::fromLatin1(CurrentlyTrackingLocationKey), false);
        }
        StopObservingLocationChanges();
        break;
    case MapBridge::Message::Ignored:
        Debug::LogWarningFormat(QStringLiteral("Unhandled message from webview: {0}"), {message.toString()});
        break;
    case MapBridge::Message::MapLoaded: break;
    }
}

void MapPresenter::OnShown() {
    Presenter::OnShown();
    // Cleared first, so that showing the screen twice does not leave two click handlers and load
    // the page twice per tap.
    whileShown_.Clear();
    _retryButton->Clicked().Subscribe(whileShown_, [this](const rx::Unit&) {
        if (!_webView || Status() != LoadStatus::Error) {
            return;
        }
        const auto context = RunningTravelContext();
        // Retries the address that last started loading; the map's start page is used only if none
        // has started yet.
        const QUrl url = !bridge_->LoadingUrl().isEmpty() || !context
                             ? bridge_->LoadingUrl()
                             : bridge_->MapPageUrl(context->texts.LoadedLanguageCode());
        _webView->Load(url);
    });
    StartObservingLocationChangesIfNeeded();
}

void MapPresenter::OnHidden() {
    whileShown_.Clear();
    // Ends the readings but leaves the stored flag alone, unlike a stop message from the map.
    StopObservingLocationChanges();
    Presenter::OnHidden();
}

void MapPresenter::OnFocusChanged(bool hasFocus) {
    if (hasFocus) {
        StartObservingLocationChangesIfNeeded();
    }
}

void MapPresenter::OnPauseChanged(bool paused) {
    OnPaused(paused);
}

void MapPresenter::OnPaused(bool paused) {
    if (!paused) {
        StartObservingLocationChangesIfNeeded();
    }
}

void MapPresenter::OnResized() {
    if (_webView) {
        _webView->UpdateFrame();
    }
}

void MapPresenter::OnDestroying() {
    StopObservingLocationChanges();
    // Dispose is final, whereas the Clear used on hiding lets the same container be filled again.
    whileShown_.Dispose();
    life_.Dispose();
    _webView.reset();
}

// Returning true means the map page handles the back itself, through its script, and may answer
// with a go-back message. Until the map has loaded the script would only wait in the queue, so the
// normal back applies.
bool MapPresenter::OverrideBack(bool force) {
    if (force || Status() != LoadStatus::MapLoaded) {
        return false;
    }
    SendJsBack();
    return true;
}

// May be called before the map has loaded: the bridge keeps the script and runs it then. With no
// bridge the call is dropped.
void MapPresenter::SelectServiceOnMap(const Service& service) {
    SendJsSelectMarker(service.Id());
}

void MapPresenter::EvaluateJavaScriptInWebView(const QString& js) {
    if (bridge_) {
        bridge_->EvaluateJavaScript(js);
    }
}

void MapPresenter::SendJsBack() {
    EvaluateJavaScriptInWebView(MapBridge::BackScript());
}

void MapPresenter::SendJsHidePosition(bool permissionDenied) {
    EvaluateJavaScriptInWebView(MapBridge::HidePositionScript(permissionDenied));
}

void MapPresenter::SendJsSelectMarker(const QString& serviceId) {
    EvaluateJavaScriptInWebView(MapBridge::SelectMarkerScript(serviceId));
}

void MapPresenter::SendJsUpdatePosition(double lon, double lat, double heading, double accuracy) {
    EvaluateJavaScriptInWebView(MapBridge::UpdatePositionScript(lon, lat, heading, accuracy));
}

// Called on showing, on gaining focus and on resuming from pause. A flag that was never set counts
// as off.
void MapPresenter::StartObservingLocationChangesIfNeeded() {
    const auto context = RunningTravelContext();
    if (context && context->preferences &&
        context->preferences->ApplicationFlag(QString::fromLatin1(CurrentlyTrackingLocationKey)).value_or(false)) {
        StartObservingLocationChanges();
    }
}

void MapPresenter::StartObservingLocationChanges() {
    // Dropping the old subscription first makes repeated starts harmless: showing and focus
    // together still leave one stream of readings. It also leaves `observing_` false if the checks
    // below fail.
    StopObservingLocationChanges();
    const auto context = RunningTravelContext();
    if (!context || !context->location || !context->compass || !bridge_) {
        return;
    }
    observing_ = true;
    const ObservableLocation location(*context->location, *context->compass, context->clock);
    auto samples = location.ObserveLocation(5, 5, std::chrono::seconds(1));
    // The readings start once the map has loaded, and end when the screen is hidden.
    _locationSubscription.Set((bridge_->Status().AsObservable() |
                               rx::Filter([](const LoadStatus& s) { return s == LoadStatus::MapLoaded; }) | rx::Take(1))
                                  .Subscribe([this, samples](const LoadStatus&) {
                                      // The readings live in `whileLocation_`, apart from the wait
                                      // for the map in `_locationSubscription`, so stopping has to
                                      // end both.
                                      samples.Subscribe(whileLocation_, [this](const LocationData& sample) {
                                          if (sample.status == int(device::Location::Status::Running)) {
                                              SendJsUpdatePosition(Widen(sample.longitude), Widen(sample.latitude),
                                                                   Widen(sample.heading), Widen(sample.accuracy));
                                          } else {
                                              // For a status other than Running no coordinates are
                                              // sent; the page gets `_app_positionError(false)`
                                              // instead.
                                              SendJsHidePosition(false);
                                          }
                                      });
                                  }));
}

void MapPresenter::StopObservingLocationChanges() {
    observing_ = false;
    _locationSubscription.Set(rx::Disposable());
    whileLocation_.Clear();
}

}  // namespace varnholm
