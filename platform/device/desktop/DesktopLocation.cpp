/*
 * Plays the part of a location receiver in two modes. With useTheSystem_ set, Start writes the
 * walk as NMEA text and replays it through Qt's simulation source, whose signals update the status
 * and fix that callers poll. Without it, Start only adopts statusAfterStart_, and the fix stays as
 * SetFix left it. Stop ends a replay but keeps the last fix readable.
 */
#include "platform/device/desktop/DesktopLocation.h"

#include <QBuffer>
#include <QGeoPositionInfo>
#include <QNmeaPositionInfoSource>
#include <QtMath>

namespace varnholm::device {
namespace {

constexpr double kCentreLatitude = 63.0500;
constexpr double kCentreLongitude = 21.7600;
constexpr int kWalkSeconds = 900;

// The checksum is the XOR of the characters between $ and *, written as two uppercase hex digits:
// a sum of 10 becomes 0A.
QByteArray Checksummed(const QByteArray& body) {
    char sum = 0;
    for (const char c : body) {
        sum = char(sum ^ c);
    }
    return "$" + body + "*" + QByteArray::number(quint8(sum), 16).rightJustified(2, '0').toUpper() + "\r\n";
}

// NMEA writes whole degrees directly followed by minutes: 21.76 with three degree digits becomes
// 02145.6000. The sign is dropped, so the fixed N and E in WalkSentences require positive
// coordinates.
QByteArray Degrees(double value, int degreeDigits) {
    const double whole = std::floor(std::abs(value));
    const double minutes = (std::abs(value) - whole) * 60;
    return QByteArray::number(int(whole)).rightJustified(degreeDigits, '0') +
           QByteArray::number(minutes, 'f', 4).rightJustified(7, '0');
}

}  // namespace

DesktopLocation::DesktopLocation(bool useTheSystem) : useTheSystem_(useTheSystem) {}

DesktopLocation::~DesktopLocation() = default;

QByteArray DesktopLocation::WalkSentences() {
    // A slow loop from Terminal 1's doors past security to Terminal 2 and back.
    QByteArray out;
    for (int second = 0; second < kWalkSeconds; ++second) {
        // One lap takes 300 seconds, so the 900 seconds hold three laps.
        const double angle = 2 * M_PI * second / 300.0;
        // The amplitudes are in degrees: 0.0008 of latitude is about 89 metres and 0.0020 of
        // longitude about 101 metres this far north, so the loop is nearly round.
        const double latitude = kCentreLatitude + 0.0008 * std::sin(angle);
        const double longitude = kCentreLongitude + 0.0020 * std::cos(angle);
        // The clock starts at 10:00:00, so second 754 is written as 101234.00.
        const QByteArray time = QByteArray::number(10 + second / 3600).rightJustified(2, '0') +
                                QByteArray::number(second / 60 % 60).rightJustified(2, '0') +
                                QByteArray::number(second % 60).rightJustified(2, '0') + ".00";
        const QByteArray lat = Degrees(latitude, 2) + ",N";
        const QByteArray lon = Degrees(longitude, 3) + ",E";
        out += Checksummed("GPGGA," + time + "," + lat + "," + lon + ",1,08,0.9,12.0,M,19.0,M,,");
        out += Checksummed("GPGSA,A,3,01,02,03,04,05,06,07,08,,,,,1.6,0.9,1.3");
        out += Checksummed("GPRMC," + time + ",A," + lat + "," + lon + ",0.7,90.0,150626,,,A");
    }
    return out;
}

void DesktopLocation::Start(double desiredAccuracy, double updateDistance) {
    (void)desiredAccuracy, (void)updateDistance;
    ++starts_;
    if (!useTheSystem_) {
        status_ = statusAfterStart_;
        return;
    }
    // Stays Initializing until the first position arrives.
    status_ = Status::Initializing;
    // This object owns the buffer as its QObject parent. On destruction the source_ member goes
    // first and the buffer after it, so the source does not outlive the data it reads.
    auto* buffer = new QBuffer(this);
    buffer->setData(WalkSentences());
    buffer->open(QIODevice::ReadOnly);
    auto source = std::make_unique<QNmeaPositionInfoSource>(QNmeaPositionInfoSource::SimulationMode);
    source->setDevice(buffer);
    // Qt estimates the accuracies from this range error, in metres, and the dilution values in the
    // sentences.
    source->setUserEquivalentRangeError(5.0);
    source->setUpdateInterval(1000);
    connect(source.get(), &QGeoPositionInfoSource::positionUpdated, this, [this](const QGeoPositionInfo& info) {
        status_ = Status::Running;
        fix_.latitude = info.coordinate().latitude();
        fix_.longitude = info.coordinate().longitude();
        fix_.horizontalAccuracy = info.hasAttribute(QGeoPositionInfo::HorizontalAccuracy)
                                      ? info.attribute(QGeoPositionInfo::HorizontalAccuracy)
                                      : 5.0;
        // Falls back to the horizontal accuracy, which must therefore be set first.
        fix_.verticalAccuracy = info.hasAttribute(QGeoPositionInfo::VerticalAccuracy)
                                    ? info.attribute(QGeoPositionInfo::VerticalAccuracy)
                                    : fix_.horizontalAccuracy;
    });
    connect(source.get(), &QGeoPositionInfoSource::errorOccurred, this,
            [this](QGeoPositionInfoSource::Error) { status_ = Status::Failed; });
    source->startUpdates();
    source_ = std::move(source);
}

void DesktopLocation::Stop() {
    if (source_) {
        source_->stopUpdates();
        source_.reset();
    }
    status_ = Status::Stopped;
}

}  // namespace varnholm::device
