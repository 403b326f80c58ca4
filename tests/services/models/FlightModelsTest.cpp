/*
 * Checks how flights are read, saved, compared and dated. JSON text is turned into arrival or
 * departure objects, and the kind that was chosen is checked through IsDeparture or a
 * dynamic_cast. Records are plain data that the flight objects are built from, and equality on
 * flights looks at less than SameMembers does. The tests on current time and push language create
 * a TestModelContext first, because the flights are given neither a clock nor a language as an
 * argument. Airport times are expected three hours ahead of UTC in summer and two in winter.
 */
#include "platform/json/Json.h"
#include "platform/time/Clock.h"
#include "services/models/ArrivalFlight.h"
#include "services/models/BackendFlights.h"
#include "services/models/DepartureFlight.h"
#include "services/models/LegacyLocalFlights.h"
#include "tests/services/models/TestModelContext.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <functional>
#include <utility>
#include <vector>

namespace varnholm {
namespace {

// Month and day count from one, so Utc(2026, 6, 15, 10) is 10:00 UTC on 15 June 2026. Passing the
// zone explicitly keeps the expected values independent of the time zone of the machine that runs
// the tests.
QDateTime Utc(int y, int mo, int d, int h, int mi = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi), QTimeZone::utc());
}

using FlightList = std::vector<std::shared_ptr<Flight>>;

// The smallest object that holds a saved flight list. Fields describes the member once for both
// reading and writing, and FlightJsonConverter decides for each array element which flight class
// to create.
struct SavedList {
    FlightList flights;
    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("favoriteFlights", self.flights, FlightJsonConverter{});
    }
};

// The kind follows from which members are present, not from their values: a gate of null still
// makes a departure. Names match in any case, as "BELT" shows, and a gate outweighs a belt when
// both are there. An object with no telling member is dropped without an error.
TEST(FlightModelsTest, SavedListReadsEachObjectAsItsKind) {
    struct Case {
        const char* object;
        const char* kind;  // "arrival", "departure" or "" for dropped
    };
    const std::vector<Case> cases = {
        {R"({"tag": "a", "belt": 4})", "arrival"},
        {R"({"tag": "a", "BELT": 4})", "arrival"},
        {R"({"tag": "a", "approachTime": "2026-06-15T08:00:00Z"})", "arrival"},
        {R"({"tag": "d", "gate": null})", "departure"},
        {R"({"tag": "d", "Checkin_Max": 12})", "departure"},
        // Saved without gate, terminal or desks (null members are left out of save files).
        {R"({"tag": "d", "boardingTime": "2026-06-15T08:00:00Z", "isLocal": true})", "departure"},
        {R"({"tag": "d", "previousGate": "12"})", "departure"},
        {R"({"tag": "d", "gate": "3", "belt": 2})", "departure"},
        {R"({"tag": "x", "flightNumber": "AY1"})", ""},
        {R"(null)", ""},
    };
    for (const Case& item : cases) {
        const auto list = json::FromJson<SavedList>(QByteArray(R"({"favoriteFlights": [)") + item.object + "]}");
        const std::string kind = item.kind;
        // A dropped element leaves the list empty, so there is no first flight to look at. For the
        // other rows the ASSERT on the size guards the index that follows it.
        if (kind.empty()) {
            EXPECT_TRUE(list.flights.empty()) << item.object;
            continue;
        }
        ASSERT_EQ(list.flights.size(), 1u) << item.object;
        EXPECT_EQ(list.flights[0]->IsDeparture(), kind == "departure") << item.object;
    }
    // An element that is neither an object nor null fails the whole read, whereas the null in the
    // table above is merely dropped.
    EXPECT_FALSE(json::TryFromJson<SavedList>(R"({"favoriteFlights": [3]})").has_value());
}

// The record has a boarding time but no gate, terminal or desks. Once nulls are skipped, the
// boarding time is what still marks the saved object as a departure, so losing that rule would
// lose the flight on the next load.
TEST(FlightModelsTest, SavedDepartureWithoutGateSurvivesASaveAndLoad) {
    Departure record;
    record.Tag = QStringLiteral("2026-06-15T10:00:00Z-VH123");
    record.ScheduledTime = Utc(2026, 6, 15, 10);
    record.BoardingTime = Utc(2026, 6, 15, 9, 20);
    SavedList saved;
    saved.flights.push_back(std::make_shared<DepartureFlight>(record, true));
    Arrival arrival;
    arrival.Tag = QStringLiteral("arr");
    arrival.Belt = 3;
    arrival.FirstBagOnBelt = Utc(2026, 6, 15, 11);
    saved.flights.push_back(std::make_shared<ArrivalFlight>(arrival, true));

    const QByteArray text = json::ToJson(saved, {.skipNulls = true});
    // Confirms the premise of the test: with a gate member in the text, the load below would
    // succeed for the wrong reason.
    EXPECT_FALSE(text.contains("\"gate\"")) << text.toStdString();
    const auto loaded = json::FromJson<SavedList>(text);
    ASSERT_EQ(loaded.flights.size(), 2u);
    const auto* departure = dynamic_cast<const DepartureFlight*>(loaded.flights[0].get());
    ASSERT_NE(departure, nullptr);
    EXPECT_EQ(departure->BoardingTime, record.BoardingTime);
    EXPECT_TRUE(departure->IsLocal);
    const auto* back = dynamic_cast<const ArrivalFlight*>(loaded.flights[1].get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->FirstBagOnBelt, arrival.FirstBagOnBelt);
    EXPECT_FALSE(back->LastBagOnBelt.has_value());
    // Saving the loaded list must give the same bytes again. This also covers the order of the
    // flights and the written members that are not compared one by one above.
    EXPECT_EQ(json::ToJson(loaded, {.skipNulls = true}), text);
}

// Here the is_departure member decides alone: the record becomes an arrival although it also
// carries a gate and a check-in desk. In a saved list the gate would have made it a departure.
TEST(FlightModelsTest, FollowedRecordBecomesItsKindAndFlightsAreTheirTag) {
    const auto record = json::FromJson<Flights::Flight>(
        R"({"tag": "t1", "is_departure": false, "belt": 5, "gate": "22", "checkin_min": 3, "scheduledTime": "2026-06-15T10:00:00Z"})");
    const auto specific = record.ToSpecificFlight();
    const auto* arrival = dynamic_cast<const ArrivalFlight*>(specific.get());
    ASSERT_NE(arrival, nullptr);
    EXPECT_EQ(arrival->Belt, 5);
    EXPECT_FALSE(arrival->IsLocal);

    // The two flights differ in their gate and share their tag, yet they are equal and have the
    // same hash. Hash and equality must go on using the same member, or hashed containers would
    // miss flights that compare equal.
    DepartureFlight a;
    DepartureFlight b;
    a.Tag = b.Tag = QStringLiteral("same");
    a.Gate = QStringLiteral("1");
    b.Gate = QStringLiteral("2");
    EXPECT_TRUE(a == b);
    EXPECT_EQ(std::hash<FlightBase>()(a), std::hash<FlightBase>()(b));
    EXPECT_TRUE(FlightsEqual(&a, &b));
    // Null is a permitted argument on either side: one null differs from any flight here, and two
    // nulls count as equal.
    EXPECT_FALSE(FlightsEqual(&a, nullptr));
    EXPECT_TRUE(FlightsEqual(nullptr, nullptr));
    EXPECT_EQ(json::ToJson(MyFlight{QStringLiteral("t1")}), R"({"flightTag":"t1"})");
}

// Starts from one filled record of each kind and changes a single member at a time. SameMembers
// must notice each change, including those that equality on flights ignores because the tag stays
// the same.
TEST(FlightModelsTest, SameMembersTellsEveryMemberApartWhereEqualityComparesTags) {
    Departure departure;
    departure.Tag = "t1";
    departure.ScheduledTime = Utc(2026, 6, 15, 10);
    departure.Gate = "22";
    Arrival arrival;
    arrival.Tag = "t2";
    arrival.Belt = 4;
    // A record is compared in two halves, the common flight members and those of its kind. The
    // casts select the half, and both are needed: a changed gate shows only in the second.
    const auto sameDeparture = [](const Departure& a, const Departure& b) {
        return SameMembers(static_cast<const FlightBase&>(a), static_cast<const FlightBase&>(b)) &&
               SameMembers(static_cast<const IDepartureFlight&>(a), static_cast<const IDepartureFlight&>(b));
    };
    const auto sameArrival = [](const Arrival& a, const Arrival& b) {
        return SameMembers(static_cast<const FlightBase&>(a), static_cast<const FlightBase&>(b)) &&
               SameMembers(static_cast<const IArrivalFlight&>(a), static_cast<const IArrivalFlight&>(b));
    };
    // Untouched copies must match first. Otherwise a comparison that returned false for everything
    // would pass the loops below.
    EXPECT_TRUE(sameDeparture(departure, Departure(departure)));
    EXPECT_TRUE(sameArrival(arrival, Arrival(arrival)));

    // Each new value must differ from the one set above, such as gate "23" against "22", or the
    // row would test nothing. A member added to the record is covered only once it has a row here.
    const std::vector<std::pair<const char*, std::function<void(Departure&)>>> departureChanges = {
        {"tag", [](Departure& d) { d.Tag = "t9"; }},
        {"pushTag", [](Departure& d) { d.PushTag = "p"; }},
        {"flightNumber", [](Departure& d) { d.FlightNumber = "AY1"; }},
        {"homeAirport", [](Departure& d) { d.HomeAirport = "QEV"; }},
        {"flightRouteCodes", [](Departure& d) { d.FlightRouteCodes = "OSL"; }},
        {"flightRouteAirports", [](Departure& d) { d.FlightRouteAirports = "Oslo"; }},
        {"publicRemarkCode", [](Departure& d) { d.PublicRemarkCode = "DEL"; }},
        {"publicRemarkText", [](Departure& d) { d.PublicRemarkText = "Delayed"; }},
        {"codeShareFlights", [](Departure& d) { d.CodeShareFlights = "AY1, BA2"; }},
        {"scheduledTime", [](Departure& d) { d.ScheduledTime = d.ScheduledTime.addSecs(60); }},
        {"estimatedTime", [](Departure& d) { d.EstimatedTime = Utc(2026, 6, 15, 11); }},
        {"touchdownTime", [](Departure& d) { d.TouchdownTime = Utc(2026, 6, 15, 11); }},
        {"gate", [](Departure& d) { d.Gate = "23"; }},
        {"checkin_min", [](Departure& d) { d.CheckinMin = 100; }},
        {"checkin_max", [](Departure& d) { d.CheckinMax = 105; }},
        {"boardingTime", [](Departure& d) { d.BoardingTime = Utc(2026, 6, 15, 9); }},
        {"previousGate", [](Departure& d) { d.PreviousGate = "20"; }},
        {"departureTerminal", [](Departure& d) { d.DepartureTerminal = "2"; }},
    };
    for (const auto& [member, change] : departureChanges) {
        // Each change is made to a fresh copy. If changes piled up, the first detected difference
        // would hide a later member that is not compared.
        Departure changed = departure;
        change(changed);
        EXPECT_FALSE(sameDeparture(departure, changed)) << member;
    }
    // Only the members specific to arrivals are listed, since the common ones were already changed
    // through the departure.
    const std::vector<std::pair<const char*, std::function<void(Arrival&)>>> arrivalChanges = {
        {"belt", [](Arrival& a) { a.Belt = 5; }},
        {"approachTime", [](Arrival& a) { a.ApproachTime = Utc(2026, 6, 15, 9); }},
        {"firstBagOnBelt", [](Arrival& a) { a.FirstBagOnBelt = Utc(2026, 6, 15, 9); }},
        {"lastBagOnBelt", [](Arrival& a) { a.LastBagOnBelt = Utc(2026, 6, 15, 9); }},
        {"arrivalTerminal", [](Arrival& a) { a.ArrivalTerminal = "1"; }},
    };
    for (const auto& [member, change] : arrivalChanges) {
        Arrival changed = arrival;
        change(changed);
        EXPECT_FALSE(sameArrival(arrival, changed)) << member;
    }
}

// The clock stands at 12:00 UTC on 15 June. The flights 23 and 25 hours back place the limit of
// being current between those two ages.
TEST(FlightModelsTest, LocalTimesCurrentnessAndRemarks) {
    ManualClock clock(Utc(2026, 6, 15, 12));
    TestModelContext context(&clock);

    ArrivalFlight flight;
    flight.ScheduledTime = Utc(2026, 6, 14, 13);  // 23 hours ago
    EXPECT_TRUE(flight.IsCurrent());
    flight.ScheduledTime = Utc(2026, 6, 14, 11);  // 25 hours ago
    EXPECT_FALSE(flight.IsCurrent());
    // The scheduled 11:00 UTC reads as 14:00 at the airport, three hours ahead in June.
    EXPECT_EQ(flight.ScheduledTimeVarnholm().toString("HH:mm"), "14:00");
    EXPECT_FALSE(flight.EstimatedTimeVarnholm().has_value());
    // Without an estimate the best time is the scheduled one. Once the estimate of 12:00 is set,
    // it takes precedence over the scheduled 11:00.
    EXPECT_EQ(flight.BestFlightTime(), flight.ScheduledTime);
    flight.EstimatedTime = Utc(2026, 6, 14, 12);
    EXPECT_EQ(flight.BestFlightTime(), *flight.EstimatedTime);

    for (const char* code : {"EST", "DEL", "DLU", "INF", "NDT", "ETA"}) {
        flight.PublicRemarkCode = QString::fromLatin1(code);
        EXPECT_TRUE(flight.IsEstimatedCode()) << code;
        EXPECT_FALSE(flight.IsDepartedOrLandedCode()) << code;
    }
    // Remark codes are matched by exact case, so "lan" does not count as landed while "LAN" does.
    flight.PublicRemarkCode = QStringLiteral("lan");
    EXPECT_FALSE(flight.IsDepartedOrLandedCode());
    flight.PublicRemarkCode = QStringLiteral("LAN");
    EXPECT_TRUE(flight.IsDepartedOrLandedCode());
}

// The topic is the language code, a dash and the push tag. It is kept after the first call, so a
// new push tag alone changes nothing; the tag is read again only when the language code differs.
TEST(FlightModelsTest, PushTopicFollowsTheLoadedLanguage) {
    TestModelContext context(nullptr, QStringLiteral("fi"));
    DepartureFlight flight;
    flight.PushTag = QStringLiteral("2026-06-15T10-00-00Z-VH1");
    EXPECT_EQ(flight.SNSTopic(), "fi-2026-06-15T10-00-00Z-VH1");
    flight.PushTag = QStringLiteral("changed");
    EXPECT_EQ(flight.SNSTopic(), "fi-2026-06-15T10-00-00Z-VH1");  // cached for this language
    context.SetLanguageCode(QStringLiteral("en"));
    EXPECT_EQ(flight.SNSTopic(), "en-changed");
    context.SetLanguageCode(QString());
    EXPECT_EQ(flight.SNSTopic(), "-changed");
}

// The shift follows the date of each time rather than a fixed offset: 12:00 in July becomes 09:00
// UTC, and 12:00 in January becomes 10:00 UTC. Optional times that were never set stay empty
// instead of gaining a value.
TEST(FlightModelsTest, MigrationMovesOldLocalTimesToUtc) {
    ArrivalFlight old;
    old.ScheduledTime = Utc(2024, 7, 15, 12);  // saved as airport-local wall time
    old.ApproachTime = Utc(2024, 7, 15, 12);
    old.FirstBagOnBelt = Utc(2024, 7, 15, 12);
    old.MigrateOldCachedFlightToUtcTime();
    EXPECT_EQ(old.ScheduledTime, Utc(2024, 7, 15, 9));
    EXPECT_EQ(old.ApproachTime, Utc(2024, 7, 15, 9));
    EXPECT_EQ(*old.FirstBagOnBelt, Utc(2024, 7, 15, 9));
    EXPECT_FALSE(old.LastBagOnBelt.has_value());
    EXPECT_FALSE(old.EstimatedTime.has_value());

    DepartureFlight departure;
    departure.BoardingTime = Utc(2024, 1, 15, 12);
    departure.MigrateOldCachedFlightToUtcTime();
    EXPECT_EQ(departure.BoardingTime, Utc(2024, 1, 15, 10));
    EXPECT_EQ(departure.ScheduledTime, MinDateTime());  // the unset time stays unset
}

// The tag joins the scheduled UTC time and the flight number with a dash, and the push tag has
// dashes in place of the colons. Local 12:00 therefore still gives T09:00:00Z in the tag.
TEST(FlightModelsTest, LegacyLocalFlightComputesItsTagFromTheUtcTime) {
    Departure record;
    record.FlightNumber = QStringLiteral("VH12");
    record.ScheduledTime = Utc(2024, 7, 15, 9);
    record.Gate = QStringLiteral("4");
    const DepartureFlightLocal local(record, record);
    EXPECT_EQ(local.ScheduledTimeVarnholm.toString("HH:mm"), "12:00");
    // The record never had a boarding time, and the marker for an unset time must pass through
    // without being shifted to the airport's zone.
    EXPECT_EQ(local.BoardingTimeVarnholm, MinDateTime());
    EXPECT_EQ(local.Tag(), "2024-07-15T09:00:00Z-VH12");
    EXPECT_EQ(local.PushTag(), "2024-07-15T09-00-00Z-VH12");
    EXPECT_FALSE(local.EstimatedTime().has_value());

    // The saved time names no zone and is taken as airport time, so 12:00 in January is 10:00 UTC.
    // IsLocal is true although the text does not mention it.
    const auto saved =
        json::FromJson<ArrivalFlightLocal>(R"({"flightNumber": "VH3", "scheduledTime": "2024-01-15T12:00:00"})");
    EXPECT_TRUE(saved.IsLocal);
    EXPECT_EQ(saved.ScheduledTime(), Utc(2024, 1, 15, 10));
    EXPECT_TRUE(saved.Equals(&saved));
}

}  // namespace
}  // namespace varnholm
