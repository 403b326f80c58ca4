#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/time/Clock.h"
#include "services/backend/ConfigurationModels.h"
#include "services/time/AirportTimeZone.h"
#include "shell/util/ManagerRegistry.h"

#include <QDateTime>

#include <chrono>
#include <functional>
#include <memory>

namespace varnholm {

/// The app's idea of "now": the device clock corrected by the backend's UTC time, fetched at once
/// and then every hour. One per app (`Instance()`, built by the factory the app registers). Main
/// thread only.
class TimeManager : public Singleton<TimeManager> {
public:
    using ServerTimeSource = std::function<rx::Observable<std::shared_ptr<varnholm::ServerTime>>()>;

    static constexpr double UpdateIntervalMinutes = 60.0;

    /// `fetchServerTime` is the backend's "time/utc" call; nothing is fetched before Init.
    TimeManager(Clock& clock, ServerTimeSource fetchServerTime);
    TimeManager(const TimeManager&) = delete;
    TimeManager& operator=(const TimeManager&) = delete;
    ~TimeManager();

    /// Server-corrected UTC now; the device's UTC until a fetch has succeeded. Starts the manager.
    QDateTime ServerUTCTime();
    /// ServerUTCTime in airport local time.
    QDateTime ServerTime();

    /// The airport's time zone: the built-in rule, as no zone database has the airport's zone.
    static const AirportTimeZone& VarnholmTimeZone();
    static QDateTime UTCToVarnholmTime(const QDateTime& utcDateTime);
    static QDateTime VarnholmTimeToUTC(const QDateTime& varnholmDateTime);
    static bool IsDaylightSavingsTime(const QDateTime& dateTime);

    /// Starts the hourly refresh, once; later calls do nothing.
    void Init();
    /// The registry's call when it has built the manager: the manager starts at once.
    void OnCreated() { Init(); }
    /// One fetch of the server time; a failure keeps the previous offset and is logged as unhandled.
    void UpdateServerTime();

    bool HasServerTime() const { return hasServerTime_; }
    /// Device UTC minus server UTC at the last successful fetch.
    std::chrono::milliseconds DeviceOffset() const { return deviceOffset_; }

private:
    QDateTime CorrectedUtc(const char* warning);
    void Tick();

    Clock& clock_;
    ServerTimeSource fetchServerTime_;
    QDateTime serverTime_;
    std::chrono::milliseconds deviceOffset_{0};
    bool isInitialized_ = false;
    bool hasServerTime_ = false;
    rx::SerialDisposable timer_;
    rx::SerialDisposable fetch_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace varnholm
