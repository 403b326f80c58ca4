#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class QQuickItem;

namespace varnholm::web {

/// A finished page: the HTTP status when the server answered (200 for a page that loaded
/// without one), 0 when no answer came, and the address.
struct PageFinished {
    int statusCode = 0;
    QUrl url;
};

/// An embedded web page tied to a rectangle of the screen. Created hidden; every call and
/// every event is on the main thread.
class WebView {
public:
    virtual ~WebView() = default;

    /// Loads an address; an empty address loads nothing.
    virtual void Load(const QUrl& url) = 0;
    virtual void Stop() = 0;
    virtual void GoBack() = 0;
    /// Shows the page at once, without fade or slide.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsVisible() const = 0;
    /// Fits the page to the rectangle it is tied to.
    virtual void UpdateFrame() = 0;
    /// Links the user taps open in the external browser instead of in the page.
    virtual void SetOpenLinksExternally(bool external) = 0;
    /// Runs a script in the page; the result is not read.
    virtual void EvaluateJavaScript(const QString& script) = 0;
    /// Addresses of these schemes ("map") are messages from the page: they are reported, never followed.
    virtual void SetAppSchemes(const QStringList& schemes) = 0;

    virtual rx::Observable<QUrl> PageStarted() const = 0;
    virtual rx::Observable<PageFinished> PageFinishedEvents() const = 0;
    /// An address of an app scheme that the page navigated to.
    virtual rx::Observable<QUrl> MessageReceived() const = 0;

    /// Asked when the page wants to close; true lets it close (it is then hidden).
    std::function<bool()> ShouldClose;
    /// Opens an address outside the app; set by the app to its device service. Unset, a link meant
    /// for the external browser opens nothing.
    std::function<void(const QUrl&)> OpenExternally;
};

/// The web view of this platform, built inside `container` and filling it. The web engine is
/// imported on first use, so that an app that never shows a page never starts it.
std::unique_ptr<WebView> CreateWebView(QQuickItem* container);

}  // namespace varnholm::web
