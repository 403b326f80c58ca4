/*
 * Tracks a voucher through its statuses and turns the remaining time into numbers and texts. Time
 * left is measured against the server clock of the ModelContext at each call; nothing here runs a
 * timer. The switch from activated to redeemed happens only inside Status(), while the other
 * methods read the stored status, so call Status() first when they should reflect a voucher that
 * has run out.
 */
#include "services/models/ToGoOrder.h"

#include "services/models/ModelContext.h"
#include "services/time/AirportTimeZone.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace varnholm {

namespace {

constexpr const char* kNoTime = "--:--:--";

QString TwoDigits(std::int64_t value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QDateTime Now() {
    return ModelContext::Current().ServerUtcNow();
}

}  // namespace

ToGoOrder::ToGoStatus ToGoOrder::Status() {
    if (status_ == ToGoStatus::ACTIVATED && ActivationTimeLeft() <= 0) {
        // Written back, so later calls keep reporting redeemed; this is why the method is not
        // const.
        status_ = ToGoStatus::REDEEMED;
    }
    return status_;
}

std::int64_t ToGoOrder::ActivationTimeLeft() const {
    if (status_ != ToGoStatus::ACTIVATED) {
        return 0;
    }
    // Without an activation time nobody can tell when it began: it counts as run out, so that a
    // voucher is never shown as freshly activated for ever.
    const float duration = float(activationDuration);
    // Milliseconds are used so that the rounding below sees fractions of a second.
    const float elapsed = activatedDateTime ? float(activatedDateTime->msecsTo(Now())) / 1000.0f : duration;
    // The inner clamp treats an activation time ahead of the server clock as zero elapsed, giving
    // the full duration. With 180 seconds and 61.5 elapsed, 118.5 are left, which rounds to 118.
    const float left = std::clamp(duration - std::clamp(elapsed, 0.0f, duration), 0.0f, duration);
    return std::int64_t(std::nearbyint(left));  // to nearest, a half to the even neighbour
}

QString ToGoOrder::ActivationTimeLeftString() const {
    if (status_ == ToGoStatus::REDEEMED) {
        return QStringLiteral("00:00:00");
    }
    if (status_ != ToGoStatus::ACTIVATED) {
        return QString::fromLatin1(kNoTime);
    }
    const std::int64_t left = ActivationTimeLeft();
    // 3725 seconds give 01:02:05.
    return TwoDigits(left / 3600) + QLatin1Char(':') + TwoDigits(left / 60 % 60) + QLatin1Char(':') +
           TwoDigits(left % 60);
}

std::int64_t ToGoOrder::ValidityTimeLeft() const {
    if (status_ != ToGoStatus::VALID) {
        return 0;
    }
    return Now().secsTo(expirationDateTime);
}

QString ToGoOrder::ValidityTimeLeftString() const {
    if (status_ != ToGoStatus::VALID) {
        return QString::fromLatin1(kNoTime);
    }
    return ModelContext::Current().Formats().TimeDurationString(std::chrono::seconds(ValidityTimeLeft()));
}

QString ToGoOrder::RedeemedTimestampString() const {
    if ((status_ == ToGoStatus::ACTIVATED || status_ == ToGoStatus::REDEEMED) && activatedDateTime) {
        // The moment shown is the activation, converted from UTC to airport time, even once the
        // voucher is redeemed.
        return ModelContext::Current().Formats().ShortDateTimeString(
            AirportTimeZone::UTCToVarnholmTime(*activatedDateTime));
    }
    return QString::fromLatin1(kNoTime);
}

const ToGoOrder::PreOrderStatusTextDetails& ToGoOrder::StatusTextDetails() const {
    // Static, so the returned reference stays valid after the call and after the order is gone.
    static const std::map<ToGoStatus, PreOrderStatusTextDetails> table = {
        {ToGoStatus::NONE, {QStringLiteral("PreOrder.Status.None"), ColorName::PreOrderStatusNone}},
        {ToGoStatus::VALID, {QStringLiteral("PreOrder.Status.Valid"), ColorName::PreOrderStatusValid}},
        {ToGoStatus::ACTIVATED, {QStringLiteral("PreOrder.Status.Activated"), ColorName::PreOrderStatusActivated}},
        {ToGoStatus::REDEEMED, {QStringLiteral("PreOrder.Status.Redeemed"), ColorName::PreOrderStatusRedeemed}},
        {ToGoStatus::EXPIRED, {QStringLiteral("PreOrder.Status.Expired"), ColorName::PreOrderStatusExpired}},
    };
    const auto entry = table.find(status_);
    // A status value outside the table is shown as NONE instead of making the lookup throw.
    return entry != table.end() ? entry->second : table.at(ToGoStatus::NONE);
}

QString ToGoOrder::TotalPriceString() const {
    return ModelContext::Current().Formats().GetPriceString(SumOfLines(orderDetails));
}

bool ToGoOrder::IsCurrent() const {
    switch (status_) {
    case ToGoStatus::VALID:
    case ToGoStatus::ACTIVATED: return true;
    // The hour counts from the activation, not from the moment the voucher ran out: with 180
    // seconds of activation, about 57 minutes remain after that. Exactly 3600 seconds is already
    // too late, and a redeemed voucher without an activation time is not current.
    case ToGoStatus::REDEEMED: return activatedDateTime && activatedDateTime->secsTo(Now()) < 3600;
    default: return false;
    }
}

}  // namespace varnholm
