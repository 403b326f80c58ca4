/*
 * Opens the newsroom's list page as soon as the configuration names one, with the web view's first
 * showing held back by the given delay.
 */
#include "travel/news/NewsroomPresenterVM.h"

namespace varnholm {

NewsroomPresenterVM::NewsroomPresenterVM(float openDelay) : NewsPresenterBaseVM(QStringLiteral("Newsroom.Title")) {
    WebView->InitialShowDelay.SetValue(openDelay);
    WhenConfigured(&NewsroomConfiguration::NewsroomUrl, [this](const NewsroomConfiguration& configuration) {
        WebView->LoadUrl.SetValueAndForceNotify(configuration.NewsroomUrl);
    });
}

}  // namespace varnholm
