/*
 * Converts date-times to and from ISO 8601 text, with everything held in UTC. Year 1 stands for an
 * unset value, and an invalid date-time is written as that value, so the writer has a date to
 * print for every input. The parser checks the shape with a pattern first and the ranges
 * afterwards.
 */
#include "platform/time/DateTime.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace varnholm {

QDateTime MinDateTime() {
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), QTimeZone::utc());
}

bool IsMinDateTime(const QDateTime& value) {
    return !value.isValid() || value == MinDateTime();
}

QString ToIsoUtc(const QDateTime& value) {
    // Converted before the fields are read, so that the closing Z is true for values in other
    // zones.
    const QDateTime utc = value.isValid() ? value.toUTC() : MinDateTime();
    const QDate date = utc.date();
    const QTime time = utc.time();
    QString text = QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d", date.year(), date.month(), date.day(),
                                     time.hour(), time.minute(), time.second());
    if (time.msec() != 0) {
        text += QString::asprintf(".%03d", time.msec());
    }
    return text + QLatin1Char('Z');
}

std::optional<QDateTime> ParseIso(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral(
        R"(^\s*(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d+))?)?)?\s*(Z|z|[+-]\d{2}(?::?\d{2})?)?\s*$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    // The pattern checks only digit counts; a date such as 2025-02-30 matches it and is refused by
    // isValid below.
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    // Fractions longer than milliseconds (the backend writes up to seven digits) are cut, not rounded.
    const int msec =
        match.captured(7).isEmpty() ? 0 : match.captured(7).left(3).leftJustified(3, QLatin1Char('0')).toInt();
    // Groups that did not match read as 0, so a date alone means midnight. A fraction of ".5"
    // gives 500 ms and ".1234567" gives 123.
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt(), msec);
    if (!date.isValid() || !time.isValid()) {
        return std::nullopt;
    }
    QDateTime result(date, time, QTimeZone::utc());
    const QString zone = match.captured(8);
    if (!zone.isEmpty() && zone.compare(QLatin1String("Z"), Qt::CaseInsensitive) != 0) {
        const int sign = zone.startsWith(QLatin1Char('-')) ? -1 : 1;
        // Without the colon, "+05:30" and "+0530" both become "0530"; "+02" has no minutes and
        // counts as a full hour offset.
        const QString digits = zone.mid(1).remove(QLatin1Char(':'));
        const int hours = digits.left(2).toInt();
        const int minutes = digits.size() > 2 ? digits.mid(2, 2).toInt() : 0;
        if (hours > 23 || minutes > 59) {
            return std::nullopt;
        }
        // Local time is ahead of UTC for a positive offset, so the offset is subtracted:
        // 10:00+02:00 becomes 08:00 UTC.
        result = result.addSecs(-sign * (hours * 3600 + minutes * 60));
    }
    return result;
}

}  // namespace varnholm
