#pragma once

#include "platform/rx/Subject.h"
#include "platform/time/Clock.h"
#include "services/models/ArrivalFlight.h"
#include "services/models/DepartureFlight.h"
#include "services/time/AirportTimeZone.h"
#include "shell/localisation/FormatManager.h"
#include "shell/localisation/LocalizationPackage.h"
#include "travel/common/TravelContext.h"

#include <QHash>
#include <QTimeZone>

#include <memory>
#include <vector>

namespace varnholm::testing {

/// Texts from a small table; a missing key has no text.
class FakeTexts : public LocalizationPackage {
public:
    QHash<QString, QString> table;
    // Serves as both the loaded and the device language, so changing the language moves the two
    // together and leaves the table as it is.
    QString language = QStringLiteral("en");
    QString LoadedLanguageCode() const override { return language; }
    QString DeviceLanguageCode() const override { return language; }
    std::optional<QString> Text(const QString& key) const override {
        const auto found = table.find(key);
        return found == table.end() ? std::nullopt : std::optional<QString>(*found);
    }
    void ChangeLanguage(const QString& code) override { language = code; }
    void AppendLanguageData(const QString&) override {}
};

/// Boards whose fetches the test answers by hand, one pending fetch per list.
class FakeBoard : public IFlightBoard {
public:
    int departureFetches = 0;
    int arrivalFetches = 0;
    // Counts disposals for departures and arrivals together.
    int cancelled = 0;
    std::vector<rx::Emitter<DepartureArray>> departures;
    std::vector<rx::Emitter<ArrivalArray>> arrivals;
    QStringList cachedTags;

    rx::Observable<DepartureArray> FetchDepartures() override { return Pending(departures, departureFetches); }
    rx::Observable<ArrivalArray> FetchArrivals() override { return Pending(arrivals, arrivalFetches); }
    // Shares the store and the count with FetchDepartures, so a test cannot tell the two apart by
    // them, and AnswerDepartures answers whichever was subscribed last.
    rx::Observable<DepartureArray> CachedDepartures() override { return Pending(departures, departureFetches); }
    bool ExistsInCache(const QString& tag) const override { return cachedTags.contains(tag); }

    // Sends the list as one value and then completes. Something must have subscribed first,
    // because back() needs a stored emitter.
    void AnswerDepartures(std::vector<std::shared_ptr<Departure>> list) {
        auto array = std::make_shared<std::vector<std::shared_ptr<Departure>>>(std::move(list));
        departures.back().OnNext(array);
        departures.back().OnCompleted();
    }
    void AnswerArrivals(std::vector<std::shared_ptr<Arrival>> list) {
        auto array = std::make_shared<std::vector<std::shared_ptr<Arrival>>>(std::move(list));
        arrivals.back().OnNext(array);
        arrivals.back().OnCompleted();
    }

private:
    template <class T>
    rx::Observable<T> Pending(std::vector<rx::Emitter<T>>& store, int& count) {
        // Counting and storing happen inside the lambda, thus on subscribing and not when the
        // observable is made. It captures references to members, so the board must still be alive
        // when a subscription starts or is disposed.
        return rx::Observable<T>::Create([this, &store, &count](rx::Emitter<T> emitter) {
            ++count;
            store.push_back(emitter);
            return rx::Disposable([this] { ++cancelled; });
        });
    }
};

/// Followed flights in memory; updates wait for the test.
class FakeFollowed : public IFollowedFlights {
public:
    rx::ReactiveProperty<FlightList> list;
    int updates = 0;
    std::vector<rx::Emitter<rx::Unit>> pendingUpdates;

    rx::Observable<FlightList> Favorites() const override { return list.AsObservable(); }
    bool IsFlightFavorite(const FlightBase* flight) const override {
        for (const auto& f : list.Value()) {
            // Flights match by tag and not by pointer, so a freshly downloaded copy of a followed
            // flight still counts. A null flight is never a favourite.
            if (flight && f->Tag == flight->Tag) {
                return true;
            }
        }
        return false;
    }
    // Works on a copy and sets it back, so subscribers get a complete new list. Nothing checks for
    // duplicates: adding the same tag twice gives two entries.
    void AddToFavorites(const std::shared_ptr<Flight>& flight) override {
        FlightList next = list.Value();
        next.push_back(flight);
        list.SetValueAndForceNotify(next);
    }
    // Drops every entry with the flight's tag and notifies even when none matched. The flight must
    // not be null once the list has entries.
    void RemoveFromFavorites(const std::shared_ptr<Flight>& flight) override {
        FlightList next;
        for (const auto& f : list.Value()) {
            if (f->Tag != flight->Tag) {
                next.push_back(f);
            }
        }
        list.SetValueAndForceNotify(next);
    }
    rx::Observable<rx::Unit> UpdateMyFlights() override {
        return rx::Observable<rx::Unit>::Create([this](rx::Emitter<rx::Unit> emitter) {
            ++updates;
            // The update stays open until the test uses this emitter; disposing the subscription
            // is not recorded.
            pendingUpdates.push_back(emitter);
            return rx::Disposable();
        });
    }
};

/// Records what the screens report.
class FakeAnalytics : public ITravelAnalytics {
public:
    QStringList screens;
    int departuresDownloaded = 0;
    int arrivalsDownloaded = 0;
    QStringList searches;
    void ScreenView(const QString& name) override { screens << name; }
    void DeparturesDownloaded(std::chrono::milliseconds) override { ++departuresDownloaded; }
    void ArrivalsDownloaded(std::chrono::milliseconds) override { ++arrivalsDownloaded; }
    void FlightSearch(const QString& terms, int results, const QString& list) override {
        // Joins the three values with slashes, so terms "oslo" with 3 results in list "departures"
        // is stored as "oslo/3/departures".
        searches << QStringLiteral("%1/%2/%3").arg(terms).arg(results).arg(list);
    }
};

/// A UTC instant from airport-local wall-clock values.
inline QDateTime LocalTime(int year, int month, int day, int hour, int minute, int second = 0) {
    return AirportTimeZone::VarnholmTimeToUTC(QDateTime(QDate(year, month, day), QTime(hour, minute, second)));
}

/// A departure with its tag, scheduled time (UTC) and remark code.
inline std::shared_ptr<Departure> MakeDeparture(const QString& tag, const QDateTime& scheduled,
                                                const QString& code = {}) {
    auto departure = std::make_shared<Departure>();
    departure->Tag = tag;
    departure->ScheduledTime = scheduled;
    departure->PublicRemarkCode = code;
    // Without a code the remark text stays empty too; with code "BRD" it is "Remark BRD".
    departure->PublicRemarkText = code.isEmpty() ? QString() : QStringLiteral("Remark ") + code;
    // Derived from the tag, so each departure can be told apart by this text: tag "A1" gives
    // "ZZA1".
    departure->CodeShareFlights = QStringLiteral("ZZ") + tag;
    departure->FlightRouteAirports = QStringLiteral("Oslo");
    departure->FlightRouteCodes = QStringLiteral("OSL");
    return departure;
}

inline std::shared_ptr<Arrival> MakeArrival(const QString& tag, const QDateTime& scheduled) {
    auto arrival = std::make_shared<Arrival>();
    arrival->Tag = tag;
    arrival->ScheduledTime = scheduled;
    arrival->FlightRouteAirports = QStringLiteral("Riga");
    // The prefix differs from that of departures, so the same tag gives different texts in the two
    // lists.
    arrival->CodeShareFlights = QStringLiteral("YY") + tag;
    return arrival;
}

/// The travel context over the fakes, with the airport clock set by the test.
struct TravelFixture {
    // The declaration order matters: members are initialised from top to bottom, and the formats
    // and the context use the ones above them.
    ManualClock clock;
    FakeTexts texts;
    FormatManager formats{texts};
    FakeBoard board;
    FakeFollowed followed;
    FakeAnalytics analytics;
    // Kept in UTC and independent of the manual clock, so advancing the clock does not move the
    // airport's time. A test sets this field to do that.
    QDateTime now = LocalTime(2026, 6, 15, 8, 20);
    QList<QUrl> opened;
    // The lambdas capture this fixture, so it must stay where it was built. The time is read from
    // now at each call, so a later change takes effect, and it is converted back to airport time:
    // 08:20 at the start.
    TravelContext context{clock, texts,    formats,   [this] { return AirportTimeZone::UTCToVarnholmTime(now); },
                          board, followed, analytics, [this](const QUrl& url) { opened << url; }};
};

}  // namespace varnholm::testing
