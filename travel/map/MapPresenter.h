#pragma once

#include "platform/rx/Disposable.h"
#include "platform/web/WebView.h"
#include "platform/widgets/Button.h"
#include "shell/localisation/LocalizedTextLabel.h"
#include "shell/screens/Presenter.h"
#include "travel/map/MapBridge.h"
#include "ui/progress/ProgressBar.h"

#include <memory>

namespace varnholm {

class Service;

/// The airport's web map, full screen. Back goes back inside the map once it has loaded; while the
/// traveller has tracking on in the page, the device's position goes to it once a second.
class MapPresenter : public Presenter, public IBackNavigationHandler {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* webViewContainer MEMBER _webViewContainer REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* statusText MEMBER _statusText REQUIRED)
    Q_PROPERTY(varnholm::ProgressBar* progressBar MEMBER _progressBar REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* retryButton MEMBER _retryButton REQUIRED)

public:
    using LoadStatus = MapBridge::LoadStatus;
    static constexpr const char* CurrentlyTrackingLocationKey = "LocationServicesEnabled";

    std::optional<QString> AnalyticsName() const override { return QStringLiteral("Map"); }
    bool OverrideBack(bool force) override;
    /// Highlights a service's marker once the map has loaded.
    void SelectServiceOnMap(const Service& service);

    void SendJsBack();
    void SendJsHidePosition(bool permissionDenied);
    void SendJsSelectMarker(const QString& serviceId);
    void SendJsUpdatePosition(double lon, double lat, double heading, double accuracy);

    LoadStatus Status() const { return bridge_ ? bridge_->Status().Value() : LoadStatus::NotLoaded; }
    web::WebView* WebView() const { return _webView.get(); }
    bool IsObservingLocation() const { return observing_; }

protected:
    void OnCreated() override;
    void OnShown() override;
    void OnHidden() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnPauseChanged(bool paused) override;
    void OnResized() override;
    void OnDestroying() override;

private:
    /// Runs a script once the map has loaded; earlier calls wait in order.
    void EvaluateJavaScriptInWebView(const QString& js);
    /// The app went to the background or came back.
    void OnPaused(bool paused);
    void Display(LoadStatus status);
    void ShowPage();
    void HandleMessage(const QUrl& message);
    void StartObservingLocationChangesIfNeeded();
    void StartObservingLocationChanges();
    void StopObservingLocationChanges();

    scene::SceneObject* _webViewContainer = nullptr;
    LocalizedTextLabel* _statusText = nullptr;
    ProgressBar* _progressBar = nullptr;
    widgets::Button* _retryButton = nullptr;
    std::unique_ptr<web::WebView> _webView;
    std::unique_ptr<MapBridge> bridge_;
    rx::SerialDisposable _locationSubscription;
    rx::CompositeDisposable life_;
    rx::CompositeDisposable whileShown_;
    rx::CompositeDisposable whileLocation_;
    bool observing_ = false;
};

}  // namespace varnholm
