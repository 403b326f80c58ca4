/*
 * Fetches and draws a terminal's forecast, then scrolls it to the server's time. An empty answer
 * shows the notice and leaves the graph hidden.
 */
#include "travel/security/ForecastGraphPage.h"

#include "platform/scene/SceneObject.h"
#include "travel/common/TravelContext.h"

namespace varnholm {

void ForecastGraphPage::Init(const QString& terminal, TravelPresenter* home) {
    _notAvailableText->SetActive(false);
    EndSubscription();
    FetchForecasts(terminal, home, [this](const SecurityForecastList&) {
        if (const auto context = RunningTravelContext()) {
            _catmullRomGraph->ScrollToHour(context->serverTime());
            // Sets the date text at once for the new position instead of waiting for a scroll
            // event; it does nothing while no list has been drawn.
            UserScrolled(_catmullRomGraph->ContentObject()->AnchoredPosition());
        }
    });
}

void ForecastGraphPage::HandleDownloadedForecasts(const SecurityForecastList& list, const QString& terminal) {
    _progressView->HideProgressAnimation();
    if (list.empty()) {
        _notAvailableText->SetActive(true);
        return;
    }
    _notAvailableText->SetActive(false);
    // Needed even when DrawIfNew finds nothing new, since each fetch hides the graph.
    _catmullRomGraph->ShowGraph(true);
    DrawIfNew(list, terminal);
}

}  // namespace varnholm
