/*
 * Ties a terminal page's graph, waiting time and terms link together. Init sets the checkpoint
 * name, by which each later display update picks its queue.
 */
#include "travel/security/SecurityForecastTimeUpdater.h"

#include "travel/common/TravelContext.h"
#include "travel/security/WaitingTimes.h"

namespace varnholm {

QString SecurityForecastTimeUpdater::GetSecurityCheckpoint(const QString& terminal) {
    return WaitingTimes::CheckpointForTerminal(terminal);
}

void SecurityForecastTimeUpdater::Init(const QString& terminal) {
    // Setting the serial subscription replaces the previous one, so a repeated Init does not open
    // the terms twice per click.
    termsClicks_.Set(_termsOfUseButton->Clicked().Subscribe([this](const rx::Unit&) { OpenTermsOfUse(); }));
    _graph->Init(terminal, ForecastGraphBase::FindHomeScreen(Object()));
    _instanceSecurityCheckpoint = GetSecurityCheckpoint(terminal);
}

void SecurityForecastTimeUpdater::OpenTermsOfUse() {
    if (const auto context = RunningTravelContext(); context && context->openExternal) {
        context->openExternal(TermsOfUseUrl(*context));
    }
}

void SecurityForecastTimeUpdater::UpdateWaitingTimeDisplay(const SecurityQueueList& queues) {
    if (const auto context = RunningTravelContext(); context && _waitingTimeText) {
        _waitingTimeText->SetText(WaitingTimes::TerminalText(queues, _instanceSecurityCheckpoint, context->texts));
    }
}

void SecurityForecastTimeUpdater::OnDestroying() {
    // The click handler captures this, so it is released before the base class tears down.
    termsClicks_.Dispose();
    TimeViewBase::OnDestroying();
}

}  // namespace varnholm
