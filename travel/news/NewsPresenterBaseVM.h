#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "services/backend/ConfigurationModels.h"
#include "shell/binding/IUIViewModel.h"
#include "shell/chrome/TitleBarOptions.h"
#include "shell/screens/IPresenter.h"
#include "ui/controls/WebViewVM.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace varnholm {

class TravelContext;

/// The operator's news pages in the web view. Article pages are told apart from list pages by
/// their address; the title bar switches between the list's close bar and the article's back bar.
class NewsPresenterBaseVM : public BaseUIViewModel {
public:
    explicit NewsPresenterBaseVM(const QString& titleKey);

    const std::shared_ptr<WebViewVM> WebView;
    QString NewsArticleUrlIdentifier;
    rx::ReactiveProperty<TitleBarOptionsPtr> TitleBarOptions;
    rx::ReactiveProperty<QString> HomeUrl;
    const std::shared_ptr<WhiteTitleBarStyle> NewsroomTitleBar;
    const std::shared_ptr<WhiteTitleBarStyle> ArticleTitleBar;

    void PageLoadStarted(web::WebView& view, const QUrl& url);
    void PageLoadFinished(web::WebView& view, int status, const QUrl& url);
    /// Whether the address holds the article identifier; with no identifier every page is an article.
    bool IsNewsArticle(const QUrl& url) const;
    void OnClose(web::WebView& view);

    /// `url` with `parameter` added to its query ("x=1" becomes "x=1&parameter").
    static QString AddQueryParameter(const QString& url, const QString& parameter);

protected:
    /// What the article bar's back button does: one page back, or the list when one is set.
    void ArticleBack();
    /// Once the running app's newsroom configuration is read and its `listUrl` is set: takes its
    /// article identifier and runs `show`. Nothing outside a running app or when the read fails.
    void WhenConfigured(QString NewsroomConfiguration::*listUrl,
                        std::function<void(const NewsroomConfiguration&)> show);

    rx::CompositeDisposable subscriptions_;
};

}  // namespace varnholm
