/*
 * Fixes the edge cases of small shell helpers for times, strings, events, disposal, maps, hashes
 * and cached objects. The tests are independent, and many compare a single call with a literal.
 * Those for the event broker, the disposable and the cache count callbacks, so there the order of
 * subscribing, publishing and disposing is part of what is checked.
 */
#include "shell/util/DateTimeExtensions.h"
#include "shell/util/DictionaryExtensions.h"
#include "shell/util/EventBroker.h"
#include "shell/util/EventUtils.h"
#include "shell/util/GenericExtensions.h"
#include "shell/util/HashUtils.h"
#include "shell/util/ObjectCacheContext.h"
#include "shell/util/StringExt.h"

#include <gtest/gtest.h>

#include <QTimeZone>

namespace varnholm {
namespace {

// A fixed date in UTC keeps the expected times independent of the machine's time zone.
QDateTime At(int hour, int minute, int second) {
    return QDateTime(QDate(2026, 3, 5), QTime(hour, minute, second), QTimeZone::utc());
}

TEST(DateTimeExtensionsTest, RoundUpMinutesDivisibleBy) {
    struct Case {
        QDateTime in;
        int by;
        QDateTime out;
    };
    // The result is always a later multiple, and the seconds are kept. Minute 7 is 8 short of 15,
    // so 10:07:30 becomes 10:15:30; a minute already on a multiple, such as 10:15, moves on by the
    // full 15. From 23:50 the added 10 minutes cross into the next day.
    const Case cases[] = {
        {At(10, 7, 30), 15, At(10, 15, 30)},
        {At(10, 15, 0), 15, At(10, 30, 0)},
        {At(10, 59, 0), 15, At(11, 0, 0)},
        {At(10, 0, 0), 15, At(10, 15, 0)},
        {At(23, 50, 0), 15, QDateTime(QDate(2026, 3, 6), QTime(0, 0), QTimeZone::utc())},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTimeExtensions::RoundUpMinutesDivisibleBy(c.in, c.by), c.out) << c.in.toString().toStdString();
    }
}

TEST(DateTimeExtensionsTest, UtcNowWithoutSeconds) {
    // Both the 27 seconds and the 250 milliseconds must go, and the minute is not rounded up.
    ManualClock clock(At(9, 41, 27).addMSecs(250));
    EXPECT_EQ(DateTimeExtensions::UtcNowWithoutSeconds(clock), At(9, 41, 0));
}

TEST(StringExtTest, TruncateCountsCharacters) {
    // The suffix is not counted in the limit and is added only when something was cut, so a text
    // of exactly three characters stays as it is.
    EXPECT_EQ(StringExt::Truncate("abcdef", 3, "..."), "abc...");
    EXPECT_EQ(StringExt::Truncate("abc", 3, "..."), "abc");
    EXPECT_EQ(StringExt::Truncate("", 3, "..."), "");
    // Two emoji take two code units each: a cut counts characters, never halves one.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x9B\xAB\xF0\x9F\x9B\xAC\xF0\x9F\x9B\xAB");
    EXPECT_EQ(StringExt::Truncate(emoji, 2, "."), QString::fromUtf8("\xF0\x9F\x9B\xAB\xF0\x9F\x9B\xAC."));
}

TEST(StringExtTest, ContainsCaseInsensitiveAndIsOneOf) {
    EXPECT_TRUE(StringExt::ContainsCaseInsensitive(QString("Gate B12"), QString("b1")));
    // The two sides treat a missing value differently: no text contains nothing, while a missing
    // or empty search term matches a given text.
    EXPECT_FALSE(StringExt::ContainsCaseInsensitive(std::nullopt, QString("b1")));
    EXPECT_TRUE(StringExt::ContainsCaseInsensitive(QString("Gate"), std::nullopt));
    EXPECT_TRUE(StringExt::ContainsCaseInsensitive(QString("Gate"), QString()));
    EXPECT_FALSE(StringExt::ContainsCaseInsensitive(QString("Gate"), QString("x")));
    EXPECT_TRUE(StringExt::IsOneOf("IOS", {"android", "ios"}));
    EXPECT_FALSE(StringExt::IsOneOf("web", {"android", "ios"}));
}

TEST(GenericExtensionsTest, IsOneOfMatchesExactTypeOnly) {
    const UserIsOnHomeScreenEvent home;
    // Passing the event as its base class shows that the check uses the type of the object and not
    // that of the reference.
    const BaseEvent& asBase = home;
    EXPECT_TRUE(GenericExtensions::IsOneOf<UserIsOnHomeScreenEvent>(asBase));
    EXPECT_TRUE((GenericExtensions::IsOneOf<UserOpensAReceiptEvent, UserIsOnHomeScreenEvent>(asBase)));
    // Deriving from the listed type is not enough, so naming the base class matches none of its
    // subclasses.
    EXPECT_FALSE(GenericExtensions::IsOneOf<BaseEvent>(asBase));
}

TEST(EventBrokerTest, DeliversToCurrentSubscribersOnly) {
    EventBroker broker;
    broker.Publish<UserIsOnHomeScreenEvent>();  // nobody listens: lost
    int homes = 0;
    int all = 0;
    auto subscription = broker.Subscribe([&](const EventPointer& event) {
        ++all;
        homes += GenericExtensions::IsOneOf<UserIsOnHomeScreenEvent>(*event) ? 1 : 0;
    });
    broker.Publish<UserIsOnHomeScreenEvent>();
    broker.Publish<UserOpensAReceiptEvent>();
    subscription.Dispose();
    broker.Publish<UserIsOnHomeScreenEvent>();
    // Three home events were published, but the first came before the subscription and the last
    // after its disposal.
    EXPECT_EQ(homes, 1);
    EXPECT_EQ(all, 2);
}

TEST(DisposableUtilsTest, TryDisposeAndActionDisposable) {
    EXPECT_FALSE(IDisposableUtils::TryDispose(nullptr));
    int runs = 0;
    ActionDisposable disposable([&] { ++runs; });
    EXPECT_TRUE(IDisposableUtils::TryDispose(&disposable));
    // The result tells whether this call did the disposing, so it is false for null and for an
    // object already disposed.
    EXPECT_FALSE(IDisposableUtils::TryDispose(&disposable));
    disposable.Dispose();
    EXPECT_EQ(runs, 1);
    std::function<void()> empty;
    // Calling an empty std::function directly would throw std::bad_function_call; TryFire has to
    // return quietly.
    EventUtils::TryFire(empty);
}

TEST(DictionaryAndHashTest, PartialMatchAddOrUpdateAndMd5) {
    std::map<QString, int> map{{"alpha", 1}, {"beta", 2}};
    DictionaryExtensions::AddOrUpdate(map, QString("beta"), 3);
    DictionaryExtensions::AddOrUpdate(map, QString("gamma"), 4);
    EXPECT_EQ(map.at("beta"), 3);
    // Of the three keys only gamma contains this text. The next line shows that the match is
    // case-sensitive.
    EXPECT_EQ(DictionaryExtensions::TryGetPartialMatch(map, "mm"), 4);
    EXPECT_EQ(DictionaryExtensions::TryGetPartialMatch(map, "ALPHA"), std::nullopt);
    EXPECT_EQ(HashUtils::MD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(ObjectCacheContextTest, LoadsOncePerOpenScopeAndForgetsWhenClosed) {
    ObjectCacheContext<int> cache;
    int loads = 0;
    const auto getter = [&] {
        ++loads;
        return std::make_shared<int>(7);
    };
    cache.RegisterUsage();
    cache.RegisterUsage();  // a nested host joins the same scope
    EXPECT_EQ(*cache.GetOrAdd("a", getter), 7);
    // One of two usages is still open, so the entry survives and the getter is not called again.
    cache.UnregisterUsage();
    cache.GetOrAdd("a", getter);
    EXPECT_EQ(loads, 1);
    // Ends the remaining usage and drops the entries, which is why the same key loads a second
    // time below.
    cache.Dispose();
    EXPECT_EQ(cache.Usages(), 0);
    cache.RegisterUsage();
    cache.GetOrAdd("a", getter);
    EXPECT_EQ(loads, 2);
}

}  // namespace
}  // namespace varnholm
