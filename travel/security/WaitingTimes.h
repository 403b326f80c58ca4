#pragma once

#include "shell/localisation/LocalizationPackage.h"
#include "travel/common/TravelServices.h"

#include <QString>

#include <optional>

namespace varnholm {

/// The rules of the waiting-time displays: minutes, checkpoint names and the ticker's texts.
namespace WaitingTimes {

/// Seconds to whole minutes, a half going to the even neighbour (90 s is 2, 150 s is 2).
int Minutes(int seconds);
/// "Security Point 1" for terminal "1", "Security Point 2 Down" for "2", else empty.
QString CheckpointForTerminal(const QString& terminal);
/// The ticker's label key of a checkpoint, or none for a checkpoint it does not show.
std::optional<QString> TickerLabelKey(const QString& checkpoint);
/// A terminal tab's text: unknown, closed, or the minutes with their unit.
QString TerminalText(const SecurityQueueList& queues, const QString& checkpoint, const LocalizationPackage& texts);

/// The home ticker's choice on one display tick: the text to show and the next rotation index.
struct TickerStep {
    QString text;
    int nextIndex = 0;
    /// False when nothing was known: the text changes at once, without the flip.
    bool animate = false;
};
TickerStep NextTickerText(const SecurityQueueList& queues, int index, const LocalizationPackage& texts);

}  // namespace WaitingTimes

}  // namespace varnholm
