#pragma once

#include "platform/rx/Subject.h"
#include "platform/web/WebView.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>

namespace varnholm::web {

/// The web view on the desktop: a Qt WebEngine view made from QML inside its container.
/// Every address of a scheme other than http, https, about, data and blob is read and
/// refused, so that the engine never hands it to the system.
class WebEngineWebView : public QObject, public WebView {
    Q_OBJECT

public:
    explicit WebEngineWebView(QQuickItem* container);
    ~WebEngineWebView() override;

    void Load(const QUrl& url) override;
    void Stop() override;
    void GoBack() override;
    void Show() override;
    void Hide() override;
    bool IsVisible() const override;
    void UpdateFrame() override;
    void SetOpenLinksExternally(bool external) override { openLinksExternally_ = external; }
    void EvaluateJavaScript(const QString& script) override;
    void SetAppSchemes(const QStringList& schemes) override { appSchemes_ = schemes; }

    rx::Observable<QUrl> PageStarted() const override { return pageStarted_.AsObservable(); }
    rx::Observable<PageFinished> PageFinishedEvents() const override { return pageFinished_.AsObservable(); }
    rx::Observable<QUrl> MessageReceived() const override { return messages_.AsObservable(); }

    /// The engine's view item; null when the engine could not be loaded.
    QQuickItem* Item() const { return view_; }

private slots:
    void OnLoading(int status, int errorDomain, int errorCode, const QUrl& url);
    void OnNavigation(const QUrl& url, int navigationType, bool mainFrame, QObject* request);
    void OnCloseRequested();

private:
    QPointer<QQuickItem> container_;
    QPointer<QQuickItem> view_;
    bool openLinksExternally_ = false;
    QStringList appSchemes_;
    rx::Subject<QUrl> pageStarted_;
    rx::Subject<PageFinished> pageFinished_;
    rx::Subject<QUrl> messages_;
};

}  // namespace varnholm::web
