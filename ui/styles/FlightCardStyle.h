#pragma once

#include "ui/styles/ColorName.h"

#include "platform/rx/Observable.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace varnholm {

/// How a flight's remark is drawn.
struct IRemarkStyle {
    virtual ~IRemarkStyle() = default;
    virtual ColorName Color() const = 0;
    virtual bool HasBackground() const = 0;
    virtual QString Text() const = 0;
    virtual std::optional<QDateTime> Time() const = 0;
};

/// A remark's settings, read-write.
struct RemarkStyle : IRemarkStyle {
    ColorName color = ColorName::Undefined;
    bool hasBackground = false;
    QString text;
    std::optional<QDateTime> time;

    ColorName Color() const override { return color; }
    bool HasBackground() const override { return hasBackground; }
    QString Text() const override { return text; }
    std::optional<QDateTime> Time() const override { return time; }
};

/// What a flight card shows of one flight.
struct IFlightCardStyle {
    virtual ~IFlightCardStyle() = default;
    virtual QString Id() const = 0;
    virtual QDateTime ScheduledTime() const = 0;
    virtual std::optional<QDateTime> EstimatedTime() const = 0;
    virtual QString Airports() const = 0;
    virtual QString FlightNumbers() const = 0;
    virtual std::shared_ptr<const IRemarkStyle> Remark() const = 0;
    virtual QString Terminal() const = 0;
    virtual std::optional<rx::Observable<bool>> IsFavorite() const = 0;
    virtual std::function<void(bool)> SetFavorite() const = 0;
};

/// An arrival's card adds its baggage belt.
struct IArrivalFlightCardStyle : virtual IFlightCardStyle {
    virtual QString Belt() const = 0;
    virtual QString BeltStatus() const = 0;
};

/// A departure's card adds its gate and check-in desks.
struct IDepartureFlightCardStyle : virtual IFlightCardStyle {
    virtual QString Gate() const = 0;
    virtual QString CheckInDesks() const = 0;
};

/// The read-write members shared by both kinds of flight card.
struct FlightCardStyleBase : virtual IFlightCardStyle {
    QString id;
    QDateTime scheduledTime;
    std::optional<QDateTime> estimatedTime;
    QString airports;
    QString flightNumbers;
    std::shared_ptr<const IRemarkStyle> remark;
    QString terminal;
    std::optional<rx::Observable<bool>> isFavorite;
    std::function<void(bool)> setFavorite;

    QString Id() const override { return id; }
    QDateTime ScheduledTime() const override { return scheduledTime; }
    std::optional<QDateTime> EstimatedTime() const override { return estimatedTime; }
    QString Airports() const override { return airports; }
    QString FlightNumbers() const override { return flightNumbers; }
    std::shared_ptr<const IRemarkStyle> Remark() const override { return remark; }
    QString Terminal() const override { return terminal; }
    std::optional<rx::Observable<bool>> IsFavorite() const override { return isFavorite; }
    std::function<void(bool)> SetFavorite() const override { return setFavorite; }
};

/// An arrival's card, read-write.
struct ArrivalFlightCardStyle : FlightCardStyleBase, IArrivalFlightCardStyle {
    QString belt;
    QString beltStatus;
    QString Belt() const override { return belt; }
    QString BeltStatus() const override { return beltStatus; }
};

/// A departure's card, read-write.
struct DepartureFlightCardStyle : FlightCardStyleBase, IDepartureFlightCardStyle {
    QString gate;
    QString checkInDesks;
    QString Gate() const override { return gate; }
    QString CheckInDesks() const override { return checkInDesks; }
};

}  // namespace varnholm
