/*
 * Answers which name, bookable days and opening hours a lounge has. The bookable range and slot
 * counts all derive from one start date plus a list with one entry per day, while opening and
 * closing times share one lookup of the service hours that apply to a date.
 */
#include "services/models/StoreModels.h"

#include "services/models/ModelContext.h"

#include <QTimeZone>

#include <stdexcept>

namespace varnholm {

namespace {

QDateTime AtTimeOfDay(const QDateTime& day, const QDateTime& timeOfDay) {
    // Seconds are dropped: 06:30:45 becomes 06:30.
    const QTime time(timeOfDay.time().hour(), timeOfDay.time().minute());
    // Takes the date of the given day as it stands and labels the result UTC, without converting
    // between time zones.
    return QDateTime(day.date(), time, QTimeZone::utc());
}

}  // namespace

bool ServiceHours::AppliesTo(const QDateTime& date) const {
    const QDate day = date.date();
    // Both bounds are inclusive, and their times of day are ignored.
    return (!startDate || startDate->date() <= day) && (!endDate || endDate->date() >= day);
}

QString LoungeOffering::GetNameForCurrentLanguage() const {
    if (!OfferNames) {
        return Name;
    }
    const QString language = ModelContext::Current().LanguageCode();
    for (const LoungeOfferName& offerName : *OfferNames) {
        if (offerName.Language == language) {
            // The first entry in the language decides; a null value falls back to Name, but an
            // empty one that is not null is returned.
            return offerName.Value.isNull() ? Name : offerName.Value;
        }
    }
    return Name;
}

QDateTime LoungeStore::FirstBookableDate() const {
    return availableSlots ? availableSlots->startDate : MinDateTime();
}

QDateTime LoungeStore::LastBookableDate() const {
    if (!availableSlots) {
        return MinDateTime();
    }
    // Three counts starting on 1 May make 3 May the last day; an empty list gives the day before
    // the start.
    return availableSlots->startDate.addDays(qint64(availableSlots->counts.size()) - 1);
}

int LoungeStore::GetBookableSlotsCount(const QDateTime& date) const {
    const QDateTime start = FirstBookableDate();
    // Whole days toward zero: twelve hours before the first day still reads the first day.
    const qint64 index = start.msecsTo(date) / (qint64(24) * 3600 * 1000);
    // The null test must come first, as the size is read through the same pointer.
    if (!availableSlots || index < 0 || index >= qint64(availableSlots->counts.size())) {
        throw std::out_of_range("date: Value must be between FirstBookableDate and LastBookableDate");
    }
    return availableSlots->counts[std::size_t(index)];
}

const ServiceHours* LoungeStore::HoursOf(const QDateTime& date) const {
    const ServiceHours* last = nullptr;
    for (const auto& hours : serviceHours) {
        if (!hours) {
            continue;
        }
        if (hours->AppliesTo(date)) {
            return hours.get();
        }
        // Remembered as a fallback: when no range covers the date, the last non-null entry is
        // used, so the result is null only if there are no entries at all.
        last = hours.get();
    }
    return last;
}

std::optional<QDateTime> LoungeStore::GetOpeningTime(const QDateTime& selectedDate) const {
    const ServiceHours* hours = HoursOf(selectedDate);
    return hours ? std::optional(AtTimeOfDay(selectedDate, hours->openingTime)) : std::nullopt;
}

std::optional<QDateTime> LoungeStore::GetClosingTime(const QDateTime& selectedDate) const {
    const ServiceHours* hours = HoursOf(selectedDate);
    return hours ? std::optional(AtTimeOfDay(selectedDate, hours->closingTime)) : std::nullopt;
}

}  // namespace varnholm
