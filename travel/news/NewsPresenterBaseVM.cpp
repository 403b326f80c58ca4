/*
 * Holds what the news screens share: a web view model, two title bars and the newsroom
 * configuration. The constructor wires the web view's page events to this object, and each page
 * address then decides which bar shows and where links open. Derived view models call
 * WhenConfigured to load their first page once the configuration has arrived.
 */
#include "travel/news/NewsPresenterBaseVM.h"

#include "shell/navigation/ViewManager.h"
#include "travel/common/TravelContext.h"
#include "travel/home/TravelPresenter.h"

namespace varnholm {
namespace {

void ReturnHome() {
    if (const auto navigation = ViewManager::Instance()) {
        navigation->ReturnToPresenter<TravelPresenter>();
    }
}

/// The newsroom configuration of the running app; none outside one or when the read fails.
rx::Observable<std::shared_ptr<NewsroomConfiguration>> ReadConfiguration() {
    const auto context = RunningTravelContext();
    if (!context || !context->news) {
        // A stream that neither emits nor ends, so callers need no separate case for a missing
        // context.
        return rx::Observable<std::shared_ptr<NewsroomConfiguration>>::Create(
            [](rx::Emitter<std::shared_ptr<NewsroomConfiguration>>) { return rx::Disposable(); });
    }
    return context->news->NewsroomConfig();
}

}  // namespace

NewsPresenterBaseVM::NewsPresenterBaseVM(const QString& titleKey)
    : WebView(std::make_shared<WebViewVM>()),
      NewsroomTitleBar(std::make_shared<WhiteTitleBarStyle>()),
      ArticleTitleBar(std::make_shared<WhiteTitleBarStyle>()) {
    WebView->OnPageFinished = [this](web::WebView& view, int status, const QUrl& url) {
        PageLoadFinished(view, status, url);
    };
    WebView->OnPageStarted = [this](web::WebView& view, const QUrl& url) { PageLoadStarted(view, url); };
    WebView->OnClose = [this](web::WebView& view) { OnClose(view); };
    // An article's links leave for the browser through the app's own address opener.
    if (const auto context = RunningTravelContext()) {
        WebView->OpenExternally = context->openExternal;
    }
    // On from the start, as the first address comes only with the configuration.
    WebView->DisplayLoadingIndicator.SetValue(true);

    NewsroomTitleBar->TitleKey = titleKey;
    NewsroomTitleBar->CloseButtonColor = ColorName::BrightBlue;
    NewsroomTitleBar->CloseButtonAction = ReturnHome;
    NewsroomTitleBar->HideNavigationButton = true;
    ArticleTitleBar->TitleKey = titleKey;
    ArticleTitleBar->BackButtonAction = [this] { ArticleBack(); };
    TitleBarOptions.SetValue(NewsroomTitleBar);
}

// A plain, case-sensitive search of the whole address, query included.
bool NewsPresenterBaseVM::IsNewsArticle(const QUrl& url) const {
    return url.toString().contains(NewsArticleUrlIdentifier, Qt::CaseSensitive);
}

// Switching when loading starts puts the right bar up before the page has finished.
void NewsPresenterBaseVM::PageLoadStarted(web::WebView&, const QUrl& url) {
    if (IsNewsArticle(url)) {
        TitleBarOptions.SetValue(ArticleTitleBar);
    } else {
        TitleBarOptions.SetValue(NewsroomTitleBar);
    }
}

void NewsPresenterBaseVM::PageLoadFinished(web::WebView&, int, const QUrl& url) {
    // List pages must keep their links inside, or tapping a post would leave for the browser. The
    // load's status plays no part.
    WebView->OpenLinksInExternalBrowser.SetValue(IsNewsArticle(url));
}

void NewsPresenterBaseVM::OnClose(web::WebView&) {
    ReturnHome();
}

void NewsPresenterBaseVM::ArticleBack() {
    if (HomeUrl.Value().trimmed().isEmpty()) {
        WebView->NavigateBack.OnNext(rx::Unit());
    } else {
        // Notifies even when the value is unchanged: after one return to the list the property
        // already holds its address, and a second return must load it again.
        WebView->LoadUrl.SetValueAndForceNotify(HomeUrl.Value());
    }
}

// The parameter must already be encoded, since it is joined on as it stands: "a?x=1" with "y=2"
// gives "a?x=1&y=2", and "a" gives "a?y=2".
QString NewsPresenterBaseVM::AddQueryParameter(const QString& url, const QString& parameter) {
    QUrl address(url);
    const QString query = address.query(QUrl::FullyEncoded);
    // A lone "?" counts as no query at all.
    address.setQuery(query.isEmpty() ? parameter : query + QLatin1Char('&') + parameter, QUrl::StrictMode);
    return address.toString(QUrl::FullyEncoded);
}

void NewsPresenterBaseVM::WhenConfigured(QString NewsroomConfiguration::*listUrl,
                                         std::function<void(const NewsroomConfiguration&)> show) {
    ReadConfiguration().Subscribe(
        subscriptions_,
        [this, listUrl, show = std::move(show)](const std::shared_ptr<NewsroomConfiguration>& configuration) {
            if (!configuration || ((*configuration).*listUrl).trimmed().isEmpty()) {
                return;
            }
            // Set before show runs, because the page it loads is judged by this identifier.
            NewsArticleUrlIdentifier = configuration->ArticleIdentifier;
            show(*configuration);
        },
        [](rx::Error) {});
}

}  // namespace varnholm
