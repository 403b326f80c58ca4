/*
 * Runs the path from a terminal to a drawn graph. FetchForecasts hides the graph, shows the
 * progress animation and subscribes; an answer goes to the virtual HandleDownloadedForecasts,
 * whose overrides call DrawIfNew, and then to the follow-up. The rendered checkpoint and the
 * cached list decide whether a new drawing is needed, and they also let UserScrolled turn a scroll
 * position into a date.
 */
#include "travel/security/ForecastGraphBase.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/ScrollRect.h"
#include "services/session/ErrorText.h"
#include "travel/common/TravelContext.h"
#include "travel/home/TravelPresenter.h"
#include "travel/security/WaitingTimes.h"

#include "shell/util/Debug.h"

#include <cmath>

namespace varnholm {

QString ForecastGraphBase::GetCheckpoint(const QString& terminal) {
    return WaitingTimes::CheckpointForTerminal(terminal);
}

TravelPresenter* ForecastGraphBase::FindHomeScreen(scene::SceneObject* anywhere) {
    scene::Scene* scene = anywhere ? anywhere->GetScene() : nullptr;
    if (!scene || !scene->Root()) {
        return nullptr;
    }
    const QList<TravelPresenter*> homes = scene->Root()->GetComponentsInChildren<TravelPresenter>(true);
    return homes.isEmpty() ? nullptr : homes.front();
}

void ForecastGraphBase::OnCreated() {
    // Terminal and home screen are read at the moment of the click, so a retry repeats the latest
    // request.
    _progressView->RetryClicked().Subscribe(
        life_, [this](const rx::Unit&) { FetchForecasts(retryTerminal_, _travelPresenter.get()); });
}

void ForecastGraphBase::OnDestroying() {
    // These subscriptions call back into this component, so they end before it goes away.
    _forecastSubscription.Dispose();
    scrolling_.Dispose();
    life_.Dispose();
}

void ForecastGraphBase::FetchForecasts(const QString& terminal, TravelPresenter* home, FollowUp followUp) {
    const auto context = RunningTravelContext();
    // Returns before any state changes, so the earlier terminal, list and view stay as they were.
    if (!context) {
        return;
    }
    _travelPresenter = home;
    retryTerminal_ = terminal;
    const QString checkpoint = GetCheckpoint(terminal);
    // Dropped first, so that a list belonging to another checkpoint is not compared with the
    // coming answer.
    cachedForecastsReference.reset();
    if (home) {
        const auto found = home->CachedSecurityForecasts.find(checkpoint);
        if (found != home->CachedSecurityForecasts.end()) {
            cachedForecastsReference = found->second;
        }
    }
    // Stays hidden until an override of HandleDownloadedForecasts shows it again; after a failure
    // the error view stands alone.
    _catmullRomGraph->ShowGraph(false);
    _progressView->ShowProgressAnimation();
    // Every failure offers a retry, also when an older list is cached: otherwise the spinner would
    // turn for ever with the graph hidden.
    _forecastSubscription.Set(context->security.GetForecasts(checkpoint)
                                  .Subscribe(
                                      [this, terminal, followUp](const SecurityForecastList& list) {
                                          HandleDownloadedForecasts(list, terminal);
                                          if (followUp) {
                                              followUp(list);
                                          }
                                      },
                                      [this](rx::Error error) {
                                          Debug::LogWarning(QStringLiteral("Security forecast request failed: ") +
                                                            ErrorText(error));
                                          _progressView->ShowErrorView();
                                      }));
}

bool ForecastGraphBase::DrawIfNew(const SecurityForecastList& list, const QString& terminal) {
    const QString checkpoint = GetCheckpoint(terminal);
    // The cached list can come from the home screen without this graph having drawn it, so the
    // list being equal is not enough: the rendered checkpoint has to match as well.
    if (_renderedCheckpoint == checkpoint && cachedForecastsReference && *cachedForecastsReference == list) {
        return false;
    }
    _renderedCheckpoint = checkpoint;
    cachedForecastsReference = list;
    if (_travelPresenter) {
        _travelPresenter->CachedSecurityForecasts[checkpoint] = list;
    }
    if (auto* scroll = _catmullRomGraph->Object()->GetComponentInChildren<widgets::ScrollRect>(true)) {
        // Setting the serial subscription ends the previous one, so repeated drawings do not stack
        // up scroll handlers.
        scrolling_.Set(scroll->ValueChanged().Subscribe(
            [this](const QPointF&) { UserScrolled(_catmullRomGraph->ContentObject()->AnchoredPosition()); }));
    }
    for (const auto& forecast : list) {
        if (forecast) {
            // The list holds pointers, so this rounds the forecasts themselves, and the cached
            // lists see it too. It comes before Init so that curve height and label agree: 7.4 is
            // drawn and labelled as 7.
            forecast->averageWaitingTime = std::nearbyint(forecast->averageWaitingTime);
        }
    }
    _catmullRomGraph->Init(list);
    return true;
}

void ForecastGraphBase::UserScrolled(QPointF position) {
    if (_renderedCheckpoint.isEmpty() || !cachedForecastsReference) {
        return;
    }
    const auto context = RunningTravelContext();
    const SecurityForecastList& list = *cachedForecastsReference;
    // With the content at -2349 and a step of 87 the index is 27 + 1 = 28. Pulled past the start,
    // at 100, it is -1 + 1 = 0, which the check rejects, so the date keeps its last text; the same
    // happens past the end of the list.
    const int index = static_cast<int>(-position.x() / _catmullRomGraph->StepWidth()) + 1;
    if (context && index > 0 && index < static_cast<int>(list.size()) && list[std::size_t(index)]) {
        _securityDateText->SetText(
            context->formats.LongDateString(list[std::size_t(index)]->MessageTimestampVarnholmTime()));
    }
}

}  // namespace varnholm
