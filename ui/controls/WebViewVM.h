#pragma once

#include "shell/binding/ICustomControlViewModel.h"

#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

#include <QUrl>

#include <functional>

namespace varnholm::web {
class WebView;
}

namespace varnholm {

/// A web page inside a screen: which address to load, how links behave, and the page's events.
class WebViewVM : public ICustomControlViewModel {
public:
    /// The address to load; publishing a value loads it, and a new control loads the latest.
    rx::ReactiveProperty<QString> LoadUrl;
    rx::ReactiveProperty<bool> OpenLinksInExternalBrowser{false};
    /// Where those links go: the app's address opener.
    std::function<void(const QUrl&)> OpenExternally;
    /// Go back one page.
    rx::Subject<rx::Unit> NavigateBack;
    std::function<void(web::WebView&, int statusCode, const QUrl& url)> OnPageFinished;
    std::function<void(web::WebView&, const QUrl& url)> OnPageStarted;
    std::function<void(web::WebView&)> OnClose;
    rx::ReactiveProperty<bool> DisplayLoadingIndicator{false};
    /// Seconds from binding before the page may first be shown.
    rx::ReactiveProperty<float> InitialShowDelay{0};
};

}  // namespace varnholm
