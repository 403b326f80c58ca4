/*
 * Derives a parking reservation's length, actual end, texts and receipt rows from its start and
 * end. DurationInDays feeds ActualEndTime, which ShoppingFooter compares with the booked end to
 * decide whether a note is needed. Times stay in UTC for calculation and are converted to airport
 * time only for display.
 */
#include "services/models/ParkingOrder.h"

#include "platform/text/Format.h"
#include "services/models/ModelContext.h"
#include "services/time/AirportTimeZone.h"

#include <QTimeZone>

namespace varnholm {

namespace {

QString LocalShortDateTime(const QDateTime& utc) {
    return ModelContext::Current().Formats().ShortDateTimeString(AirportTimeZone::UTCToVarnholmTime(utc));
}

}  // namespace

ParkingOrder::ParkingOrder(SpriteModel icon) : icon_(std::move(icon)) {}

int ParkingOrder::DurationInDays() const {
    constexpr qint64 day = qint64(24) * 3600 * 1000;
    const qint64 span = StartTime.msecsTo(EndTime);
    // From 1 May 10:00 to 3 May 11:00 is 49 hours: two whole days and a remainder, so 3. Exactly
    // 48 hours gives 2. An end before the start leaves no positive remainder, so nothing is added.
    return int(span / day + (span % day > 0 ? 1 : 0));
}

QDateTime ParkingOrder::ActualEndTime() const {
    if (actualEndTime_) {
        return *actualEndTime_;
    }
    const QDateTime start = StartTime.toUTC();
    // Rebuilding the time from hour, minute and second drops the milliseconds.
    const QTime time(start.time().hour(), start.time().minute(), start.time().second());
    // Continuing the 49-hour example, 1 May 10:00 plus 3 days ends on 4 May at 10:00. Adding the
    // days in UTC keeps each at 24 hours, even across a daylight-saving change.
    return QDateTime(start.date().addDays(DurationInDays()), time, QTimeZone::utc());
}

QString ParkingOrder::ParkingPeriodString() const {
    const ModelContext& context = ModelContext::Current();
    return QStringLiteral("%1 - %2").arg(
        context.Formats().LongDateString(AirportTimeZone::UTCToVarnholmTime(StartTime)),
        context.Formats().LongDateString(AirportTimeZone::UTCToVarnholmTime(EndTime)));
}

QString ParkingOrder::ParkingStartTimeString() const {
    return LocalShortDateTime(StartTime);
}
QString ParkingOrder::ParkingEndTimeString() const {
    return LocalShortDateTime(EndTime);
}

QString ParkingOrder::ParkingActualEndTimeString() const {
    return LocalShortDateTime(ActualEndTime());
}

QString ParkingOrder::TotalPriceString() const {
    return ModelContext::Current().Formats().GetPriceString(Price);
}

bool ParkingOrder::IsCurrent() const {
    // Strictly earlier, so the reservation stops being current at the very moment it ends, unlike
    // a lounge visit.
    return ModelContext::Current().ServerUtcNow() < EndTime;
}

QString ParkingOrder::ShoppingHeader() const {
    return ModelContext::Current().Text(QStringLiteral("Parking.ReservationDetails.ProductName"));
}

std::optional<QString> ParkingOrder::ShoppingFooter() const {
    // No note when both ends are the same moment. In the example above, the booked end is 3 May
    // 11:00 and the computed one 4 May 10:00, so the note appears.
    if (ActualEndTime() == EndTime) {
        return std::nullopt;
    }
    // The translation holds a placeholder for the time the reservation in fact ends.
    const QString format = ModelContext::Current().Text(QStringLiteral("ParkingReceiptDetails.DurationInfo"));
    return text::Format(format, ParkingActualEndTimeString());
}

const std::vector<ReceiptDetailRow>& ParkingOrder::ReceiptDetails() const {
    // The rows are built once, so a later change of language, hall or times does not show in them.
    // The returned reference points into this object and must not outlive it.
    if (!receiptDetails_) {
        const ModelContext& context = ModelContext::Current();
        receiptDetails_ = std::vector<ReceiptDetailRow>{
            {context.Text(QStringLiteral("ParkingReceiptDetails.Details.AreaLabel")), ParkingHall},
            {context.Text(QStringLiteral("ParkingReceiptDetails.Details.StartTimeLabel")), ParkingStartTimeString()},
            {context.Text(QStringLiteral("ParkingReceiptDetails.Details.EndTimeLabel")), ParkingEndTimeString()},
        };
    }
    return *receiptDetails_;
}

}  // namespace varnholm
