#include "travel/map/MapBridge.h"

#include "services/http/HTTPUtils.h"

#include <QUrlQuery>

#include <charconv>
#include <cmath>
#include <utility>

namespace varnholm {
namespace {

QString Origin(const QUrl& url) {
    return url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
        .toString()
        .toLower();
}

/// A number as the invariant culture writes it: the shortest text that reads back the same.
QString Invariant(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

}  // namespace

MapBridge::MapBridge(QUrl mapBaseUrl) : mapBaseUrl_(std::move(mapBaseUrl)) {
    trustedOrigins_ << Origin(mapBaseUrl_);
}

QUrl MapBridge::MapPageUrl(const QString& languageCode) const {
    return QUrl(mapBaseUrl_.toString() + QStringLiteral("?language=") + languageCode);
}

bool MapBridge::IsTrusted(const QUrl& page) const {
    return page.isValid() && trustedOrigins_.contains(Origin(page));
}

bool MapBridge::IsMessage(const QUrl& url) {
    return url.scheme().compare(QLatin1String("map"), Qt::CaseInsensitive) == 0;
}

void MapBridge::PageStarted(const QUrl& url) {
    // The web view reports a "map" address as a load that starts and fails; it is a message, not a page.
    if (IsMessage(url)) {
        return;
    }
    loadingUrl_ = url;
    currentPage_ = url;
    status_.SetValue(LoadStatus::Loading);
}

void MapBridge::PageFinished(int statusCode, const QUrl& url) {
    if (IsMessage(url)) {
        return;
    }
    if (url.isValid()) {
        currentPage_ = url;
    }
    if (!firstLoadDone_) {
        // The first load may end elsewhere after a redirect: that page is the map too.
        firstLoadDone_ = true;
        if (url.isValid() && !trustedOrigins_.contains(Origin(url))) {
            trustedOrigins_ << Origin(url);
        }
    }
    // No HTTP status means no answer came at all: that is a failure, not a success.
    if (statusCode == 0 || !HTTPUtils::IsSuccessfulStatus(statusCode)) {
        status_.SetValue(LoadStatus::Error);
    } else if (status_.Value() != LoadStatus::MapLoaded) {
        status_.SetValue(LoadStatus::PageLoaded);
    }
}

MapBridge::Message MapBridge::Receive(const QUrl& message) {
    if (!IsMessage(message) || !IsTrusted(currentPage_)) {
        return Message::Ignored;
    }
    // In "map://go-back" the name is the host; "map:go-back" has it as the path.
    QString name = message.host();
    if (name.isEmpty()) {
        name = message.path();
    }
    while (name.startsWith(QLatin1Char('/'))) {
        name.remove(0, 1);
    }
    if (name == QLatin1String("go-back")) {
        return Message::GoBack;
    }
    if (name == QLatin1String("start-position-tracking")) {
        return Message::StartPositionTracking;
    }
    if (name == QLatin1String("stop-position-tracking")) {
        return Message::StopPositionTracking;
    }
    if (name == QLatin1String("map-loaded")) {
        status_.SetValue(LoadStatus::MapLoaded);
        RunQueued();
        return Message::MapLoaded;
    }
    return Message::Ignored;
}

void MapBridge::EvaluateJavaScript(const QString& js) {
    queued_ << js;
    if (status_.Value() == LoadStatus::MapLoaded) {
        RunQueued();
    }
}

void MapBridge::RunQueued() {
    const QStringList scripts = std::exchange(queued_, {});
    if (!IsTrusted(currentPage_)) {
        return;
    }
    for (const QString& js : scripts) {
        if (runScript) {
            runScript(js);
        }
    }
}

QString MapBridge::BackScript() {
    return QStringLiteral("_app_back()");
}

QString MapBridge::HidePositionScript(bool permissionDenied) {
    return QStringLiteral("_app_positionError(%1)").arg(permissionDenied ? "true" : "false");
}

QString MapBridge::SelectMarkerScript(const QString& serviceId) {
    QString literal;
    for (const QChar c : serviceId) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\')) {
            literal += QLatin1Char('\\');
        }
        literal += c;
    }
    return QStringLiteral("_app_selectMarker(\"%1\")").arg(literal);
}

QString MapBridge::UpdatePositionScript(double lon, double lat, double heading, double accuracy) {
    return QStringLiteral("_app_updatePosition(%1, %2, %3, %4)")
        .arg(Invariant(lon), Invariant(lat), Invariant(std::nearbyint(heading)), Invariant(accuracy));
}

}  // namespace varnholm
