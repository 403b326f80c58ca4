/*
 * Keeps the offset between the device clock and the backend's time and applies it whenever the
 * time is read. The first read or an explicit start runs a tick, which schedules the next tick and
 * fetches the server time. Until a reply has arrived, reads return the device's time.
 */
#include "services/time/TimeManager.h"

#include "services/time/AirportTimeZone.h"

#include <QLoggingCategory>

namespace varnholm {

namespace {

// Messages below info level are off by default, so the debug note about missing server time shows
// only when logging rules enable it.
Q_LOGGING_CATEGORY(lcTime, "varnholm.time", QtInfoMsg)

constexpr auto kUpdateInterval = std::chrono::milliseconds(qint64(TimeManager::UpdateIntervalMinutes * 60 * 1000));

}  // namespace

TimeManager::TimeManager(Clock& clock, ServerTimeSource fetchServerTime)
    : clock_(clock), fetchServerTime_(std::move(fetchServerTime)) {}

TimeManager::~TimeManager() {
    *alive_ = false;
}

QDateTime TimeManager::ServerUTCTime() {
    return CorrectedUtc("TimeManager ServerUTCTime: No server time available, defaulting to device UTC time");
}

QDateTime TimeManager::ServerTime() {
    return UTCToVarnholmTime(
        CorrectedUtc("TimeManager ServerTime: No server time available, defaulting to device time"));
}

QDateTime TimeManager::CorrectedUtc(const char* warning) {
    // Comes before the offset check, so a source that answers during the subscription already
    // corrects this first read.
    Init();
    const QDateTime deviceUtc = clock_.UtcNow();
    if (!hasServerTime_) {
        qCDebug(lcTime) << warning;
        return deviceUtc;
    }
    // A device at 12:05 with the server at 12:00 has an offset of +300000 ms; subtracting it gives
    // 12:00.
    return deviceUtc.addMSecs(-deviceOffset_.count());
}

const AirportTimeZone& TimeManager::VarnholmTimeZone() {
    static const AirportTimeZone zone;
    return zone;
}

QDateTime TimeManager::UTCToVarnholmTime(const QDateTime& utcDateTime) {
    return AirportTimeZone::UTCToVarnholmTime(utcDateTime);
}

QDateTime TimeManager::VarnholmTimeToUTC(const QDateTime& varnholmDateTime) {
    return AirportTimeZone::VarnholmTimeToUTC(varnholmDateTime);
}

bool TimeManager::IsDaylightSavingsTime(const QDateTime& dateTime) {
    return AirportTimeZone::IsDaylightSavingsTime(dateTime);
}

void TimeManager::Init() {
    if (isInitialized_) {
        return;
    }
    // Set before the tick, so a call that comes back here during the first fetch does not start a
    // second chain of timers.
    isInitialized_ = true;
    Tick();
}

void TimeManager::Tick() {
    // Scheduled before the fetch, so the hourly chain goes on whatever the fetch does.
    timer_.Set(clock_.Schedule(kUpdateInterval, [this] { Tick(); }));
    UpdateServerTime();
}

void TimeManager::UpdateServerTime() {
    if (!fetchServerTime_) {
        return;
    }
    // No error handler: a failed fetch reaches the unhandled-error log and changes nothing.
    fetch_.Set(fetchServerTime_().Subscribe(
        [this, alive = std::weak_ptr(alive_)](const std::shared_ptr<varnholm::ServerTime>& reply) {
            // The token expires with the manager, so a late reply touches no member. An empty
            // reply leaves the previous offset in force.
            if (alive.expired() || !reply) {
                return;
            }
            serverTime_ = reply->Time;
            deviceOffset_ = std::chrono::milliseconds(reply->Time.msecsTo(clock_.UtcNow()));
            hasServerTime_ = true;
        }));
}

}  // namespace varnholm
