#include "services/models/ModelContext.h"

#include "platform/time/Clock.h"

namespace varnholm {

namespace {

const ModelContext* installed = nullptr;

QString TwoDigits(qint64 value) {
    const QString digits = QStringLiteral("%1").arg(value < 0 ? -value : value, 2, 10, QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

}  // namespace

ModelContext::~ModelContext() = default;

const ModelContext& ModelContext::Current() {
    static const BasicModelContext fallback;
    return installed ? *installed : fallback;
}

ModelContext::Scope::Scope(const ModelContext& context) : previous_(installed) {
    installed = &context;
}

ModelContext::Scope::~Scope() {
    installed = previous_;
}

BasicModelContext::BasicModelContext(const Clock* clock, QString languageCode)
    : clock_(clock), languageCode_(std::move(languageCode)) {}

QDateTime BasicModelContext::ServerUtcNow() const {
    return clock_ ? clock_->UtcNow() : QDateTime::currentDateTimeUtc();
}

QString BasicModelContext::PriceString(Cents cents) const {
    // Exact decimal arithmetic: the euros and the cents are formatted apart, never through a double.
    const Cents whole = cents / 100;
    const Cents rest = cents % 100;
    const QString sign = cents < 0 ? QStringLiteral("-") : QString();
    const QChar separator = languageCode_ == QLatin1String("fi") ? QLatin1Char(',') : QLatin1Char('.');
    return sign + QString::number(whole < 0 ? -whole : whole) + separator + TwoDigits(rest < 0 ? -rest : rest) +
           QStringLiteral(" €");
}

QString BasicModelContext::LongDateString(const QDateTime& dateTime) const {
    return dateTime.toString(QStringLiteral("dd.MM.yyyy"));
}

QString BasicModelContext::ShortDateTimeString(const QDateTime& dateTime) const {
    return dateTime.toString(QStringLiteral("dd.MM.yy, HH:mm"));
}

QString BasicModelContext::DateTimeIntervalString(const QDateTime& earliest, const QDateTime& latest) const {
    return QStringLiteral("%1, %2:%3 - %4:%5")
        .arg(LongDateString(earliest), TwoDigits(earliest.time().hour()), TwoDigits(earliest.time().minute()),
             TwoDigits(latest.time().hour()), TwoDigits(latest.time().minute()));
}

QString BasicModelContext::TimeDurationString(std::chrono::seconds span) const {
    const qint64 total = span.count();
    const qint64 days = total / 86400;
    if (days <= 0) {
        const qint64 hours = total / 3600;
        const qint64 minutes = (total / 60) % 60;
        const qint64 seconds = total % 60;
        return TwoDigits(hours) + QLatin1Char(':') + TwoDigits(minutes) + QLatin1Char(':') + TwoDigits(seconds);
    }
    return QStringLiteral("%1%2 %3%4")
        .arg(days)
        .arg(Text(QStringLiteral("Format.Abbreviations.Day")))
        .arg((total / 3600) % 24)
        .arg(Text(QStringLiteral("Format.Abbreviations.Hour")));
}

}  // namespace varnholm
