#include "platform/web/WebEngineWebView.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <algorithm>

namespace varnholm::web {
namespace {

// The engine is imported here, on first use, and not linked into the app. The wrapper only
// forwards the engine's events with plain values; every decision is made in C++.
constexpr const char* kViewSource = R"(
import QtQuick
import QtWebEngine
WebEngineView {
    signal pageLoading(int status, int errorDomain, int errorCode, url address)
    signal navigationAsked(url address, int kind, bool mainFrame, QtObject request)
    // Screen pixels per unit of the container: the page is drawn that much larger and shown scaled
    // back, so that a scaled-up layout gets a sharp page with the same CSS width.
    property real pixelScale: 1
    width: parent ? parent.width * pixelScale : 0
    height: parent ? parent.height * pixelScale : 0
    scale: 1 / pixelScale
    transformOrigin: Item.TopLeft
    zoomFactor: pixelScale
    visible: false
    settings.unknownUrlSchemePolicy: WebEngineSettings.AllowAllUnknownUrlSchemes
    onLoadingChanged: (info) => pageLoading(info.status, info.errorDomain, info.errorCode, info.url)
    onNavigationRequested: (request) => navigationAsked(request.url, request.navigationType, request.isMainFrame, request)
}
)";

// The engine's own numbers (WebEngineLoadingInfo and WebEngineNavigationRequest).
constexpr int kLoadStarted = 0;
constexpr int kLoadSucceeded = 2;
constexpr int kLoadFailed = 3;
constexpr int kHttpStatusCodeDomain = 7;
constexpr int kLinkClicked = 0;

bool IsWebScheme(const QString& scheme) {
    static const QStringList web{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("about"),
                                 QStringLiteral("data"), QStringLiteral("blob")};
    return web.contains(scheme, Qt::CaseInsensitive);
}

}  // namespace

std::unique_ptr<WebView> CreateWebView(QQuickItem* container) {
    return std::make_unique<WebEngineWebView>(container);
}

WebEngineWebView::WebEngineWebView(QQuickItem* container) : container_(container) {
    QQmlEngine* engine = container ? qmlEngine(container) : nullptr;
    if (!engine) {
        qCritical("WebEngineWebView: the container has no QML engine, so no page can be shown");
        return;
    }
    QQmlComponent component(engine);
    component.setData(kViewSource, QUrl(QStringLiteral("qrc:/platform/web/WebEngineWebView.qml")));
    QObject* created = component.beginCreate(qmlContext(container));
    view_ = qobject_cast<QQuickItem*>(created);
    if (!view_) {
        qCritical("WebEngineWebView: %s", qPrintable(component.errorString()));
        delete created;
        return;
    }
    view_->setParentItem(container);
    component.completeCreate();
    connect(view_, SIGNAL(pageLoading(int, int, int, QUrl)), this, SLOT(OnLoading(int, int, int, QUrl)));
    connect(view_, SIGNAL(navigationAsked(QUrl, int, bool, QObject*)), this,
            SLOT(OnNavigation(QUrl, int, bool, QObject*)));
    connect(view_, SIGNAL(windowCloseRequested()), this, SLOT(OnCloseRequested()));
}

WebEngineWebView::~WebEngineWebView() {
    delete view_.data();
}

void WebEngineWebView::Load(const QUrl& url) {
    if (view_ && !url.isEmpty()) {
        view_->setProperty("url", url);
    }
}

void WebEngineWebView::Stop() {
    if (view_) {
        QMetaObject::invokeMethod(view_, "stop");
    }
}

void WebEngineWebView::GoBack() {
    if (view_) {
        QMetaObject::invokeMethod(view_, "goBack");
    }
}

void WebEngineWebView::Show() {
    if (view_) {
        view_->setVisible(true);
    }
}

void WebEngineWebView::Hide() {
    if (view_) {
        view_->setVisible(false);
    }
}

bool WebEngineWebView::IsVisible() const {
    return view_ && view_->isVisible();
}

void WebEngineWebView::UpdateFrame() {
    if (!view_ || !container_) {
        return;
    }
    view_->setPosition({0, 0});
    const QRectF onScreen = container_->mapRectToScene(QRectF(QPointF(), container_->size()));
    if (container_->width() > 0 && onScreen.width() > 0) {
        // The engine takes zoom factors from a quarter to five.
        view_->setProperty("pixelScale", std::clamp(onScreen.width() / container_->width(), 0.25, 5.0));
    }
}

void WebEngineWebView::EvaluateJavaScript(const QString& script) {
    if (view_) {
        QMetaObject::invokeMethod(view_, "runJavaScript", Q_ARG(QString, script));
    }
}

void WebEngineWebView::OnLoading(int status, int errorDomain, int errorCode, const QUrl& url) {
    if (status == kLoadStarted) {
        pageStarted_.OnNext(url);
    } else if (status == kLoadSucceeded) {
        pageFinished_.OnNext({200, url});
    } else if (status == kLoadFailed) {
        pageFinished_.OnNext({errorDomain == kHttpStatusCodeDomain ? errorCode : 0, url});
    }
}

void WebEngineWebView::OnNavigation(const QUrl& url, int navigationType, bool mainFrame, QObject* request) {
    const QString scheme = url.scheme();
    if (!IsWebScheme(scheme)) {
        // Read, then refused: a non-web address must never reach the system's handlers.
        QMetaObject::invokeMethod(request, "reject");
        if (appSchemes_.contains(scheme, Qt::CaseInsensitive)) {
            messages_.OnNext(url);
        }
        return;
    }
    if (openLinksExternally_ && mainFrame && navigationType == kLinkClicked) {
        QMetaObject::invokeMethod(request, "reject");
        if (OpenExternally) {
            const auto open = OpenExternally;
            open(url);
        }
    }
}

void WebEngineWebView::OnCloseRequested() {
    const auto shouldClose = ShouldClose;
    if (!shouldClose || shouldClose()) {
        Hide();
    }
}

}  // namespace varnholm::web
