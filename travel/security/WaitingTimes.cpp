/*
 * Turns security queues into display texts. TerminalText looks up one checkpoint by exact name,
 * while NextTickerText rotates through the queues that have a ticker label. Both share Minutes and
 * the translation keys, and neither keeps state: the caller holds the rotation index and passes it
 * back in.
 */
#include "travel/security/WaitingTimes.h"

#include "travel/common/FlightUtils.h"

#include <cmath>

namespace varnholm::WaitingTimes {
namespace {

constexpr const char* UnknownKey = "Travel.TimeView.Security.Unknown";
constexpr const char* MinuteKey = "Travel.TimeView.Security.TimeUnit.Minute";
constexpr const char* ClosedKey = "Travel.TimeView.Security.Closed";

}  // namespace

int Minutes(int seconds) {
    // Dividing by 60.0 keeps the fraction for the rounding, which follows the default mode: 210 s
    // is 3.5 and becomes 4, while 29 s becomes 0.
    return static_cast<int>(std::nearbyint(seconds / 60.0));
}

QString CheckpointForTerminal(const QString& terminal) {
    if (terminal == QLatin1String(FlightUtils::TerminalOne)) {
        return QString::fromLatin1(FlightUtils::TerminalOneCheckPoint);
    }
    if (terminal == QLatin1String(FlightUtils::TerminalTwo)) {
        return QString::fromLatin1(FlightUtils::TerminalTwoCheckPoint);
    }
    return {};
}

// Also serves as the ticker's filter: NextTickerText drops a queue whose name has no key here.
std::optional<QString> TickerLabelKey(const QString& checkpoint) {
    if (checkpoint == QLatin1String(FlightUtils::TerminalOneCheckPoint)) {
        return QStringLiteral("Travel.TimeView.Security.Label.T1");
    }
    if (checkpoint == QLatin1String(FlightUtils::TerminalTwoCheckPoint)) {
        return QStringLiteral("Travel.TimeView.Security.Label.T2");
    }
    if (checkpoint == QLatin1String(FlightUtils::TerminalTwoLeftSideCheckpoint)) {
        return QStringLiteral("Travel.TimeView.Security.Label.T2LeftSide");
    }
    return std::nullopt;
}

QString TerminalText(const SecurityQueueList& queues, const QString& checkpoint, const LocalizationPackage& texts) {
    for (const auto& queue : queues) {
        // The first queue with the name decides, and null entries are skipped.
        if (queue && queue->Name == checkpoint) {
            // Checked before the time, so a closed checkpoint never shows minutes.
            if (!queue->OpenNow) {
                return Translate(texts, QString::fromLatin1(ClosedKey));
            }
            return QStringLiteral("%1 %2").arg(Minutes(queue->WaitingTimeInSeconds)).arg(Translate(texts, MinuteKey));
        }
    }
    return Translate(texts, QString::fromLatin1(UnknownKey));
}

TickerStep NextTickerText(const SecurityQueueList& queues, int index, const LocalizationPackage& texts) {
    // Points into the caller's list, which outlives this call, so no queue is copied.
    std::vector<const SecurityQueue*> kept;
    for (const auto& queue : queues) {
        if (queue && TickerLabelKey(queue->Name)) {
            kept.push_back(queue.get());
        }
    }
    if (kept.empty()) {
        // The index goes back unchanged, so the rotation resumes where it was once queues are
        // known again.
        return {Translate(texts, QString::fromLatin1(UnknownKey)), index, false};
    }
    const int count = static_cast<int>(kept.size());
    // Brings any index into range, as the number of queues can change between ticks. With 3
    // queues, index 4 gives 1 and index -1 gives 2; with 2 queues, a stored index 2 gives 0.
    const int shown = ((index % count) + count) % count;
    const SecurityQueue& queue = *kept[static_cast<std::size_t>(shown)];
    const QString label = Translate(texts, *TickerLabelKey(queue.Name));
    const QString text = queue.OpenNow
                             ? QStringLiteral("%1: %2 %3")
                                   .arg(label)
                                   .arg(Minutes(queue.WaitingTimeInSeconds))
                                   .arg(Translate(texts, QString::fromLatin1(MinuteKey)))
                             : QStringLiteral("%1: %2").arg(label, Translate(texts, QString::fromLatin1(ClosedKey)));
    // After the last queue the index wraps to 0. A single queue therefore returns 0 each time and
    // still animates.
    return {text, (shown + 1) % count, true};
}

}  // namespace varnholm::WaitingTimes
