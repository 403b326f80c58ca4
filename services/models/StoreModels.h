#pragma once

#include "platform/json/JsonField.h"
#include "platform/time/DateTime.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace varnholm {

/// A store of any kind. Two stores are the same store when their `StoreId` texts are equal.
class StoreBase {
public:
    QString StoreId;
    QString Name;
    QString ImageURL;

    virtual ~StoreBase() = default;
    virtual bool IsBehindPassportControl() const = 0;

    bool Equals(const StoreBase* other) const { return other && StoreId == other->StoreId; }
    bool operator==(const StoreBase& other) const { return Equals(&other); }

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("StoreId", self.StoreId);
        v("Name", self.Name);
        v("image", self.ImageURL);
    }
};

/// The store interface is the base itself: every store kind derives from it.
using IStore = StoreBase;

struct ClickAndCollectHours {
    QDateTime earliestPickupTime = MinDateTime();
    QDateTime latestPickupTime = MinDateTime();
    int pickupNoticePeriodHours = 0;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("earliestPickupTime", self.earliestPickupTime);
        v("latestPickupTime", self.latestPickupTime);
        v("pickupNoticePeriodHours", self.pickupNoticePeriodHours);
    }
};

class ClickAndCollectStore : public StoreBase {
public:
    std::shared_ptr<ClickAndCollectHours> pickupTimes;

    bool IsBehindPassportControl() const override { return false; }

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        StoreBase::Fields(v, self);
        v("clickAndCollectHours", self.pickupTimes);
    }
};

struct ToGoHours {
    QDateTime earliest = MinDateTime();
    QDateTime latest = MinDateTime();

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("earliest", self.earliest);
        v("latest", self.latest);
    }
};

class ToGoStore : public StoreBase {
public:
    QString serviceId;
    int validityDuration = 0;
    int activationDuration = 0;
    std::shared_ptr<varnholm::ToGoHours> toGoHours;

    bool IsBehindPassportControl() const override { return false; }

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        StoreBase::Fields(v, self);
        v("serviceId", self.serviceId);
        v("validityDuration", self.validityDuration);
        v("activationDuration", self.activationDuration);
        v("toGoHours", self.toGoHours);
    }
};

/// Opening hours of a lounge over a date range; only the hour and minute of the times count.
struct ServiceHours {
    QDateTime openingTime = MinDateTime();
    QDateTime closingTime = MinDateTime();
    std::optional<QDateTime> startDate;
    std::optional<QDateTime> endDate;

    /// Whether the calendar date of `date` lies in the range (an absent bound is open).
    bool AppliesTo(const QDateTime& date) const;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("openingTime", self.openingTime);
        v("closingTime", self.closingTime);
        v("startDate", self.startDate, json::Field::OmitWhenAbsent);
        v("endDate", self.endDate, json::Field::OmitWhenAbsent);
    }
};

/// Bookable slots per day, the first for `startDate`.
struct LoungeSlots {
    QDateTime startDate = MinDateTime();
    std::vector<int> counts;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("date", self.startDate);
        v("counts", self.counts);
    }
};

struct LoungeOfferName {
    QString Language;  // two-letter code
    QString Value;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("language", self.Language);
        v("value", self.Value);
    }
};

struct LoungeOffering {
    QString Name;
    QString Image;
    std::optional<std::vector<LoungeOfferName>> OfferNames;

    /// The offer name in the loaded language, else `Name`.
    QString GetNameForCurrentLanguage() const;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("name", self.Name);
        v("image", self.Image);
        v("offerNames", self.OfferNames);
    }
};

class LoungeStore : public StoreBase {
public:
    bool isBehindPassportControl = false;
    std::vector<std::shared_ptr<varnholm::ServiceHours>> serviceHours;
    std::vector<std::shared_ptr<LoungeOffering>> offerings;
    std::shared_ptr<LoungeSlots> availableSlots;
    QString description;

    bool IsBehindPassportControl() const override { return isBehindPassportControl; }

    QDateTime FirstBookableDate() const;
    QDateTime LastBookableDate() const;
    /// The slots of the day of `date`; throws std::out_of_range outside the bookable days.
    int GetBookableSlotsCount(const QDateTime& date) const;
    /// The day of `selectedDate` at that day's opening (closing) hour and minute, UTC; nothing
    /// when the lounge has no service hours.
    std::optional<QDateTime> GetOpeningTime(const QDateTime& selectedDate) const;
    std::optional<QDateTime> GetClosingTime(const QDateTime& selectedDate) const;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        StoreBase::Fields(v, self);
        v("isBehindPassportControl", self.isBehindPassportControl);
        v("serviceHours", self.serviceHours);
        v("offerings", self.offerings);
        v("availableSlots", self.availableSlots);
        v("description", self.description);
    }

private:
    const varnholm::ServiceHours* HoursOf(const QDateTime& date) const;
};

}  // namespace varnholm

template <>
struct std::hash<varnholm::StoreBase> {
    std::size_t operator()(const varnholm::StoreBase& store) const noexcept { return qHash(store.StoreId); }
};
