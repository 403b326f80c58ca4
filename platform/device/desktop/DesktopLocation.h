#pragma once

#include "platform/device/Location.h"

#include <QObject>

#include <memory>

class QGeoPositionInfoSource;

namespace varnholm::device {

/// The desktop has no receiver: with the system it replays a walk between the two terminals
/// through Qt Positioning, one fix a second; for tests it reports what it is told.
class DesktopLocation final : public QObject, public Location {
    Q_OBJECT

public:
    explicit DesktopLocation(bool useTheSystem);
    ~DesktopLocation() override;

    bool IsEnabledByUser() const override { return enabledByUser_; }
    void Start(double desiredAccuracy, double updateDistance) override;
    void Stop() override;
    Status GetStatus() const override { return status_; }
    Fix LastFix() const override { return fix_; }

    void SetEnabledByUser(bool enabled) { enabledByUser_ = enabled; }
    /// The status a test's start leads to (Running by default).
    void SetStatusAfterStart(Status status) { statusAfterStart_ = status; }
    void SetFix(const Fix& fix) { fix_ = fix; }
    int Starts() const { return starts_; }

    /// The replayed walk as NMEA sentences, a fix a second.
    static QByteArray WalkSentences();

private:
    bool useTheSystem_;
    bool enabledByUser_ = true;
    Status status_ = Status::Stopped;
    Status statusAfterStart_ = Status::Running;
    Fix fix_;
    int starts_ = 0;
    std::unique_ptr<QGeoPositionInfoSource> source_;
};

}  // namespace varnholm::device
