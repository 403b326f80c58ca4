/*
 * Shows the forecast for one departure. Init clears the card and starts the fetch; the answer
 * first fills the texts and draws the curve, and only then does the follow-up scroll to the
 * boarding time and place the bar.
 */
#include "travel/security/ForecastGraphCard.h"

#include "platform/scene/SceneObject.h"
#include "travel/common/TravelContext.h"

namespace varnholm {

void ForecastGraphCard::Init(const QString& terminal, TravelPresenter* home, const QDateTime& boarding) {
    _boarding = boarding;
    _notAvailableText->SetActive(false);
    _securityAreaDateTimeRoot->SetActive(false);
    // FetchForecasts can return early, so the previous request is ended here; its answer would
    // otherwise still reach the card.
    EndSubscription();
    FetchForecasts(terminal, home, [this](const SecurityForecastList& list) {
        if (RenderedCheckpoint().isEmpty()) {
            return;
        }
        _catmullRomGraph->ScrollToHour(_boarding);
        for (const auto& forecast : list) {
            // The curve knows times of day but no dates, so without this check a boarding at 06:10
            // tomorrow would be marked on today's curve.
            if (forecast && forecast->MessageTimestampVarnholmTime().date() == _boarding.date()) {
                _catmullRomGraph->InitBoardingTimeIndicator(_boarding);
                return;
            }
        }
    });
}

void ForecastGraphCard::HandleDownloadedForecasts(const SecurityForecastList& list, const QString& terminal) {
    _progressView->HideProgressAnimation();
    if (list.empty()) {
        _notAvailableText->SetActive(true);
        // The graph was hidden when the fetch began and stays so.
        return;
    }
    _notAvailableText->SetActive(false);
    _catmullRomGraph->ShowGraph(true);
    _securityAreaDateTimeRoot->SetActive(true);
    _securityAreaText->SetText(QStringLiteral("T") + terminal);
    if (const auto context = RunningTravelContext(); context && list.front()) {
        _securityDateText->SetText(context->formats.LongDateString(list.front()->MessageTimestampVarnholmTime()));
    }
    DrawIfNew(list, terminal);
}

}  // namespace varnholm
