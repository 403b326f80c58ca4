/*
 * Checks the conversion between UTC and the airport's wall clock, and a TimeManager that corrects
 * the device clock by an offset learned from the server. The manager fetches on first use and
 * again each hour, and adds the offset to the device time when it is read. A manual clock sets the
 * device time and also triggers the hourly fetch, so the order of replies and advances decides
 * each result.
 */
#include "platform/rx/Subject.h"
#include "platform/time/Clock.h"
#include "services/time/AirportTimeZone.h"
#include "services/time/TimeManager.h"

#include <gtest/gtest.h>

#include <QTimeZone>

namespace varnholm {
namespace {

QDateTime Utc(int y, int mo, int d, int h, int mi = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi), QTimeZone::utc());
}

TEST(AirportTimeZoneTest, ConvertsAcrossTheDaylightChanges) {
    struct Case {
        QDateTime utc;
        QString local;
        bool repeated = false;  // a wall time that the autumn change shows twice maps back to its first instant
    };
    // Local time is UTC+2 in winter and UTC+3 in summer. In spring 2024 the clock goes from 02:59
    // to 04:00 at 01:00 UTC. In autumn it goes from 02:59 back to 02:00 at 00:00 UTC, so that hour
    // is shown twice.
    const std::vector<Case> cases = {
        {Utc(2024, 1, 15, 10), "2024-01-15 12:00"},       {Utc(2024, 7, 15, 10), "2024-07-15 13:00"},
        {Utc(2024, 3, 31, 1), "2024-03-31 04:00"},        {Utc(2024, 3, 31, 0, 59), "2024-03-31 02:59"},
        {Utc(2024, 10, 27, 0), "2024-10-27 02:00", true}, {Utc(2024, 10, 26, 23, 59), "2024-10-27 02:59"},
        {Utc(2026, 3, 29, 0, 30), "2026-03-29 02:30"},    {Utc(2026, 3, 29, 1, 30), "2026-03-29 04:30"},
    };
    for (const Case& item : cases) {
        const QDateTime local = AirportTimeZone::UTCToVarnholmTime(item.utc);
        EXPECT_EQ(local.toString("yyyy-MM-dd HH:mm"), item.local) << item.utc.toString(Qt::ISODate).toStdString();
        // 00:00 UTC on 27 October shows 02:00 for the second time. The first 02:00 was at 23:00
        // UTC, so converting back gives an instant 3600 seconds earlier.
        EXPECT_EQ(AirportTimeZone::VarnholmTimeToUTC(local), item.repeated ? item.utc.addSecs(-3600) : item.utc)
            << item.local.toStdString();
        EXPECT_EQ(local, item.utc);  // the same instant, shown as the airport's wall clock
    }
    EXPECT_TRUE(AirportTimeZone::IsDaylightSavingsTime(Utc(2024, 7, 1, 0)));
    EXPECT_FALSE(AirportTimeZone::IsDaylightSavingsTime(Utc(2024, 12, 1, 0)));
    // The minimum date passes through both conversions unchanged, with no offset applied.
    EXPECT_EQ(AirportTimeZone::UTCToVarnholmTime(MinDateTime()), MinDateTime());
    EXPECT_EQ(AirportTimeZone::VarnholmTimeToUTC(MinDateTime()), MinDateTime());
}

TEST(TimeManagerTest, CorrectsTheDeviceClockFromTheFirstSuccessfulFetch) {
    ManualClock clock(Utc(2026, 6, 15, 9, 5));  // the device runs five minutes ahead
    rx::Subject<std::shared_ptr<ServerTime>> replies;
    int fetches = 0;
    TimeManager manager(clock, [&] {
        ++fetches;
        return replies.AsObservable();
    });
    EXPECT_EQ(fetches, 0);
    // Reading the time starts the first fetch, so the Init call below finds it already started.
    EXPECT_EQ(manager.ServerUTCTime(), Utc(2026, 6, 15, 9, 5));  // no server time yet: the device's
    EXPECT_EQ(fetches, 1);
    manager.Init();  // started once only
    EXPECT_EQ(fetches, 1);

    auto reply = std::make_shared<ServerTime>();
    // The server says 9:00 while the device says 9:05, which gives an offset of minus five
    // minutes.
    reply->Time = Utc(2026, 6, 15, 9, 0);
    replies.OnNext(reply);
    EXPECT_TRUE(manager.HasServerTime());
    EXPECT_EQ(manager.ServerUTCTime(), Utc(2026, 6, 15, 9, 0));
    EXPECT_EQ(manager.ServerTime().toString("HH:mm"), "12:00");

    clock.Advance(std::chrono::minutes(59));
    EXPECT_EQ(fetches, 1);
    // The device now shows 10:04, and minus five minutes that is 9:59. No new fetch was needed.
    EXPECT_EQ(manager.ServerUTCTime(), Utc(2026, 6, 15, 9, 59));
    clock.Advance(std::chrono::minutes(1));
    EXPECT_EQ(fetches, 2);
}

TEST(TimeManagerTest, FailedFetchKeepsThePreviousOffset) {
    ManualClock clock(Utc(2026, 6, 15, 9, 0));
    std::vector<rx::Error> unhandled;
    // The handler is global and refers to a local vector, so it is reset at the end.
    rx::SetUnhandledErrorHandler([&](const rx::Error& error) { unhandled.push_back(error); });
    bool fail = false;
    TimeManager manager(clock, [&] {
        return rx::Observable<std::shared_ptr<ServerTime>>::Create([&](auto emitter) {
            if (fail) {
                emitter.OnError(std::make_exception_ptr(std::runtime_error("down")));
            } else {
                auto reply = std::make_shared<ServerTime>();
                // An hour behind the device. The reply is sent during the subscription, so the
                // offset is known once Init returns.
                reply->Time = Utc(2026, 6, 15, 8, 0);
                emitter.OnNext(reply);
                emitter.OnCompleted();
            }
            return rx::Disposable();
        });
    });
    manager.Init();
    fail = true;
    clock.Advance(std::chrono::hours(1));
    EXPECT_EQ(unhandled.size(), 1u);
    // The device shows 10:00 after the failed second fetch. The kept offset of minus one hour
    // gives 9:00, while a lost offset would give 10:00.
    EXPECT_EQ(manager.ServerUTCTime(), Utc(2026, 6, 15, 9, 0));
    rx::SetUnhandledErrorHandler(nullptr);
}

}  // namespace
}  // namespace varnholm
