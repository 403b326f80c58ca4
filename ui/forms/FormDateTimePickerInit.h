#pragma once

#include "platform/scene/Component.h"

#include <QDateTime>

namespace varnholm {

/// Starts a date-time field of the same object at the airport's current time: the default, the
/// minimum and the maximum each lie an offset of whole days, hours and minutes from now.
class FormDateTimePickerInit : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(QVariantList minimumOffset READ MinimumOffsetValue WRITE SetMinimumOffsetValue)
    Q_PROPERTY(QVariantList maximumOffset READ MaximumOffsetValue WRITE SetMaximumOffsetValue)
    Q_PROPERTY(QVariantList defaultOffset READ DefaultOffsetValue WRITE SetDefaultOffsetValue)

public:
    struct DateTimeOffset {
        int days = 0;
        int hours = 0;
        int minutes = 0;
        QDateTime From(const QDateTime& time) const {
            return time.addDays(days).addSecs(qint64(hours) * 3600 + qint64(minutes) * 60);
        }
    };

    DateTimeOffset MinimumOffset;
    DateTimeOffset MaximumOffset;
    DateTimeOffset DefaultOffset;

    /// Sets the field up from `now` (airport local time) and resets it.
    void InitFrom(const QDateTime& now);

    // Offsets written in a template as [days, hours, minutes].
    QVariantList MinimumOffsetValue() const { return ToList(MinimumOffset); }
    void SetMinimumOffsetValue(const QVariantList& value) { MinimumOffset = FromList(value); }
    QVariantList MaximumOffsetValue() const { return ToList(MaximumOffset); }
    void SetMaximumOffsetValue(const QVariantList& value) { MaximumOffset = FromList(value); }
    QVariantList DefaultOffsetValue() const { return ToList(DefaultOffset); }
    void SetDefaultOffsetValue(const QVariantList& value) { DefaultOffset = FromList(value); }

protected:
    void OnStarted() override;

private:
    static QVariantList ToList(const DateTimeOffset& offset) { return {offset.days, offset.hours, offset.minutes}; }
    static DateTimeOffset FromList(const QVariantList& list) {
        return {list.value(0).toInt(), list.value(1).toInt(), list.value(2).toInt()};
    }
};

}  // namespace varnholm
