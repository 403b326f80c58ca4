/*
 * Chooses the first traffic page once the configuration is read: the list, or the article the
 * screen was opened for.
 */
#include "travel/news/TrafficNewsPresenterVM.h"

namespace varnholm {

TrafficNewsPresenterVM::TrafficNewsPresenterVM(const QString& initialArticle)
    : NewsPresenterBaseVM(QStringLiteral("TrafficNews.Title")) {
    WhenConfigured(&NewsroomConfiguration::TrafficNewsUrl, [this, initialArticle](
                                                               const NewsroomConfiguration& configuration) {
        // HomeUrl stays unset here, so Back steps through the page history.
        if (initialArticle.trimmed().isEmpty()) {
            WebView->LoadUrl.SetValueAndForceNotify(configuration.TrafficNewsUrl);
            return;
        }
        // Set before the article loads, so its back button already leads to the list.
        HomeUrl.SetValue(configuration.TrafficNewsUrl);
        WebView->LoadUrl.SetValueAndForceNotify(AddQueryParameter(initialArticle, configuration.WebViewModeQueryParam));
    });
}

}  // namespace varnholm
