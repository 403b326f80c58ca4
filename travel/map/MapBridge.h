#pragma once

#include "platform/rx/ReactiveProperty.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace varnholm {

/// The talk between the app and the web map: the page's load state, its "map" messages and the
/// four script calls. Only a page from the map's own origin (or the one its first load was
/// redirected to) is heard or called, so no other page that the web view reaches can ask for
/// the traveller's position.
class MapBridge {
public:
    enum class LoadStatus { NotLoaded = 0, Loading = 1, PageLoaded = 2, MapLoaded = 3, Error = 4 };
    enum class Message { Ignored, GoBack, StartPositionTracking, StopPositionTracking, MapLoaded };

    explicit MapBridge(QUrl mapBaseUrl);

    /// The map page in a language.
    QUrl MapPageUrl(const QString& languageCode) const;

    void PageStarted(const QUrl& url);
    void PageFinished(int statusCode, const QUrl& url);
    /// What a "map" address asks for; a message from another origin is ignored.
    Message Receive(const QUrl& message);

    /// Runs a script once the map has loaded; scripts wait in order until then. A page of another
    /// origin gets no script.
    void EvaluateJavaScript(const QString& js);
    /// Where scripts go.
    std::function<void(const QString&)> runScript;

    const rx::ReactiveProperty<LoadStatus>& Status() const { return status_; }
    /// The address of the last page that started loading; empty before any.
    const QUrl& LoadingUrl() const { return loadingUrl_; }

    static QString BackScript();
    static QString HidePositionScript(bool permissionDenied);
    static QString SelectMarkerScript(const QString& serviceId);
    static QString UpdatePositionScript(double lon, double lat, double heading, double accuracy);

private:
    static bool IsMessage(const QUrl& url);
    bool IsTrusted(const QUrl& page) const;
    void RunQueued();

    QUrl mapBaseUrl_;
    QStringList trustedOrigins_;
    bool firstLoadDone_ = false;
    QUrl loadingUrl_;
    QUrl currentPage_;
    QStringList queued_;
    rx::ReactiveProperty<LoadStatus> status_{LoadStatus::NotLoaded};
};

}  // namespace varnholm
