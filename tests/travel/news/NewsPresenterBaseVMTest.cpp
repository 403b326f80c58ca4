/*
 * Checks the shared view model behind the news pages: how it extends article addresses, tells
 * articles from the list, switches title bars and handles the back button. The web view's page
 * callbacks are called directly, and their effect is read from the observable properties. Links
 * meant for outside go through the opener in the registered travel context.
 */
#include "shell/util/ManagerRegistry.h"
#include "tests/travel/fixtures/FakeWebView.h"
#include "tests/travel/fixtures/TravelFakes.h"
#include "travel/news/NewsPresenterBaseVM.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

TEST(NewsPresenterBaseVMTest, TheViewModeParameterJoinsTheArticlesQuery) {
    // The separator depends on the address: "&" after an existing query, "?" where there is none,
    // and nothing extra when the address already ends in "?".
    const struct {
        const char* article;
        const char* expected;
    } cases[] = {
        {"http://news.example/article/a?x=1", "http://news.example/article/a?x=1&webview=1"},
        {"http://news.example/article/a", "http://news.example/article/a?webview=1"},
        {"http://news.example/article/a?", "http://news.example/article/a?webview=1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NewsPresenterBaseVM::AddQueryParameter(c.article, "webview=1"), c.expected) << c.article;
    }
}

TEST(NewsPresenterBaseVMTest, ArticlePagesGetTheBackBarAndOpenTheirLinksOutside) {
    NewsPresenterBaseVM news("TrafficNews.Title");
    testing::FakeWebView view;
    // Compares the pointers, so the property must hold this very options object and not an equal
    // copy.
    EXPECT_EQ(news.TitleBarOptions.Value(), news.NewsroomTitleBar);
    EXPECT_TRUE(news.NewsroomTitleBar->HideNavigationButton);
    EXPECT_EQ(news.ArticleTitleBar->TitleKey, "TrafficNews.Title");
    EXPECT_TRUE(news.WebView->DisplayLoadingIndicator.Value());

    // Without an identifier every page counts as an article.
    EXPECT_TRUE(news.IsNewsArticle(QUrl("http://news.example/list")));
    news.NewsArticleUrlIdentifier = "/article/";
    EXPECT_FALSE(news.IsNewsArticle(QUrl("http://news.example/list")));
    // With an identifier set, upper and lower case matter: "/ARTICLE/" does not match "/article/".
    EXPECT_FALSE(news.IsNewsArticle(QUrl("http://news.example/ARTICLE/a")));

    // The title bar already changes when the page starts, while the link setting is checked only
    // after the page has finished.
    news.WebView->OnPageStarted(view, QUrl("http://news.example/article/a"));
    EXPECT_EQ(news.TitleBarOptions.Value(), news.ArticleTitleBar);
    news.WebView->OnPageFinished(view, 200, QUrl("http://news.example/article/a"));
    EXPECT_TRUE(news.WebView->OpenLinksInExternalBrowser.Value());
    news.WebView->OnPageStarted(view, QUrl("http://news.example/list"));
    news.WebView->OnPageFinished(view, 200, QUrl("http://news.example/list"));
    EXPECT_EQ(news.TitleBarOptions.Value(), news.NewsroomTitleBar);
    EXPECT_FALSE(news.WebView->OpenLinksInExternalBrowser.Value());
}

TEST(NewsPresenterBaseVMTest, LinksSentOutsideGoToTheAppsAddressOpener) {
    testing::TravelFixture fixture;
    ManagerRegistry registry{fixture.clock};
    // The view model is not handed a context, so it must be in the registry before the opener is
    // used.
    registry.Place(std::make_shared<TravelContext>(fixture.context));
    NewsPresenterBaseVM news("TrafficNews.Title");
    ASSERT_TRUE(news.WebView->OpenExternally);
    news.WebView->OpenExternally(QUrl("https://www.varnholm.example/en/traffic"));
    EXPECT_EQ(fixture.opened, QList<QUrl>{QUrl("https://www.varnholm.example/en/traffic")});
}

TEST(NewsPresenterBaseVMTest, TheArticleBackGoesOnePageBackOrToTheList) {
    NewsPresenterBaseVM news("Newsroom.Title");
    int backs = 0;
    QStringList loads;
    auto back = news.WebView->NavigateBack.AsObservable().Subscribe([&](const rx::Unit&) { ++backs; });
    auto load = news.WebView->LoadUrl.AsObservable().Subscribe([&](const QString& url) { loads << url; });
    // Subscribing may deliver the property's current value straight away; clearing the list leaves
    // only what the back button causes.
    loads.clear();
    // A home address of blanks counts as none, so back goes one page back in the web view.
    news.HomeUrl.SetValue("  ");
    news.ArticleTitleBar->BackButtonAction();
    EXPECT_EQ(backs, 1);
    // With a real home address the same button loads the list instead, and the count of page steps
    // stays at 1.
    news.HomeUrl.SetValue("http://news.example/traffic/");
    news.ArticleTitleBar->BackButtonAction();
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(loads.last(), "http://news.example/traffic/");
}

}  // namespace
}  // namespace varnholm
