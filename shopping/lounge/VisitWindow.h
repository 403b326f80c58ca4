#pragma once

#include <QDateTime>
#include <QTime>

namespace varnholm::shopping {

/// The bookable window of a lounge visit, from the first opening to the last closing moment (UTC),
/// and what the date and time pickers may offer within it.
struct VisitWindow {
    QDateTime first;
    QDateTime last;

    /// Days the calendar shows, from the first bookable day through the last one.
    int CalendarDays() const;
    /// The first hour of the time wheel, in airport local time.
    int MinHour() const;
    /// The last hour of the time wheel, in airport local time: 23 when the lounge closes at or
    /// after local midnight, so that the evening stays bookable.
    int MaxHour() const;
    /// The wheel's time before any choice: the whole hour that is the smaller of the last local
    /// hour and the current local hour.
    QTime DefaultTime(const QDateTime& nowLocal) const;
    /// Whether the window can be booked at all: both ends valid, in order, and hours to offer.
    bool IsValid() const;
};

}  // namespace varnholm::shopping
