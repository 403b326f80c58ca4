/*
 * Feeds scripted events through operator pipelines and checks the complete list of events that
 * comes out. A parameterised test builds a new subject for each table entry, subscribes to the
 * pipeline, plays the script and compares the text lines it gathered. Side effects write into the
 * same list through a global pointer, so their place among the stream's events is checked as well.
 * The remaining tests cover what a table of strings cannot show: unsubscribing in the middle of an
 * emission, letting go of the source, and factories that run per subscriber.
 */
#include "platform/rx/Catch.h"
#include "platform/rx/Defer.h"
#include "platform/rx/DistinctUntilChanged.h"
#include "platform/rx/Do.h"
#include "platform/rx/Filter.h"
#include "platform/rx/Finally.h"
#include "platform/rx/Map.h"
#include "platform/rx/Return.h"
#include "platform/rx/Scan.h"
#include "platform/rx/Skip.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Take.h"
#include "platform/rx/TakeUntil.h"
#include "platform/rx/Throw.h"
#include "platform/rx/Unit.h"
#include "tests/platform/rx/Recorder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace varnholm::rx {
namespace {

using testing::Failure;
using testing::Recorder;
using Lines = std::vector<std::string>;

/// A pipeline over a subject, fed a script of values, "fail" and "end".
struct Case {
    const char* name;
    // Input and output are both streams of int, because the test turns each value into text with
    // std::to_string. The generic lambdas in the table are instantiated with Observable<int>
    // through this signature.
    std::function<Observable<int>(Observable<int>)> pipeline;
    // Any step other than "end" and "fail" goes through std::stoi, so it must start with a number;
    // otherwise the conversion throws out of the test body.
    Lines script;
    Lines expected;
};

// Side effects of Do and Finally land here, between the stream's own events.
Lines* g_sideEffects = nullptr;

// Dereferences the pointer without a check, so it may run only while the test body has pointed
// g_sideEffects at its own list.
void Note(const std::string& line) {
    g_sideEffects->push_back(line);
}

// An expected list holds "end" only if the script or the operator ends the stream: "filter" has
// none because its script just stops. Scan emits running totals and not its seed, so 100 with 1,
// 2, 3 gives 101, 103, 106. Distinct compares with the previous value alone, which is why the last
// 1 in 1, 1, 2, 2, 1 comes through again.
const Case kCases[] = {
    {"map", [](auto s) { return s | Map([](int v) { return v * 10; }); }, {"1", "2", "end"}, {"10", "20", "end"}},
    {"map that throws fails the stream",
     [](auto s) {
         // The value 1 passes, 2 turns the exception into the stream's error, and 3 leaves no
         // trace because the stream is already over by then.
         return s | Map([](int v) {
                    if (v == 2) {
                        throw std::runtime_error("bad value");
                    }
                    return v;
                });
     },
     {"1", "2", "3"},
     {"1", "error: bad value"}},
    {"filter", [](auto s) { return s | Filter([](int v) { return v % 2 == 0; }); }, {"1", "2", "3", "4"}, {"2", "4"}},
    {"scan",
     [](auto s) { return s | Scan(100, [](int total, int v) { return total + v; }); },
     {"1", "2", "3"},
     {"101", "103", "106"}},
    {"take ends after the count", [](auto s) { return s | Take(2); }, {"1", "2", "3"}, {"1", "2", "end"}},
    {"take of an early end", [](auto s) { return s | Take(5); }, {"1", "end"}, {"1", "end"}},
    {"take zero ends at once", [](auto s) { return s | Take(0); }, {"1"}, {"end"}},
    {"first", [](auto s) { return s | First(); }, {"5", "6"}, {"5", "end"}},
    {"first of an empty stream fails",
     [](auto s) { return s | First(); },
     {"end"},
     {"error: the source ended without a value"}},
    {"skip", [](auto s) { return s | Skip(2); }, {"1", "2", "3", "end"}, {"3", "end"}},
    {"distinct until changed",
     [](auto s) { return s | DistinctUntilChanged(); },
     {"1", "1", "2", "2", "1"},
     {"1", "2", "1"}},
    {"catch continues with the fallback",
     [](auto s) { return s | Catch([](Error) { return Return(99); }); },
     {"1", "fail", "2"},
     {"1", "99", "end"}},
    {"catch whose handler throws fails",
     [](auto s) { return s | Catch([](Error) -> Observable<int> { throw std::runtime_error("handler broke"); }); },
     {"fail"},
     {"error: handler broke"}},
    {"catch passes the end",
     [](auto s) { return s | Catch([](Error) { return Return(99); }); },
     {"1", "end"},
     {"1", "end"}},
    {"do runs before each event",
     [](auto s) {
         // Each note must stand in front of the event it belongs to. The script fails rather than
         // ends, so "saw end" must stay out of the expected lines.
         return s | Do<int>([](int v) { Note("saw " + std::to_string(v)); }, [](Error) { Note("saw error"); }) |
                DoOnCompleted([] { Note("saw end"); });
     },
     {"1", "fail"},
     {"saw 1", "1", "saw error", "error: failure"}},
    {"finally runs once after the end",
     [](auto s) { return s | Finally([] { Note("finally"); }); },
     {"1", "end", "2"},
     {"1", "end", "finally"}},
    {"finally runs once after an error",
     [](auto s) { return s | Finally([] { Note("finally"); }); },
     {"fail", "end"},
     {"error: failure", "finally"}},
    {"chain",
     [](auto s) { return s | Skip(1) | Map([](int v) { return v + 1; }) | Take(2); },
     {"1", "2", "3", "4"},
     {"3", "4", "end"}},
};

class OperatorTable : public ::testing::TestWithParam<Case> {};

TEST_P(OperatorTable, GivesTheExpectedEvents) {
    const Case& c = GetParam();
    Subject<int> input;
    Lines events;
    // Set before the pipeline is built and subscribed, so that a side effect during either step
    // would already have a list to write to.
    g_sideEffects = &events;
    auto pipeline = c.pipeline(input.AsObservable());
    // The handlers write straight into the local list instead of using a Recorder, whose log is
    // private: Note has to append to the same vector for the order to mean anything.
    Disposable subscription = pipeline.Subscribe([&](int v) { events.push_back(std::to_string(v)); },
                                                 [&](Error e) { events.push_back("error: " + Recorder::What(e)); },
                                                 [&] { events.push_back("end"); });
    // Steps that follow the end of the stream are still sent. "take ends after the count" sends a
    // 3 after its second value, and the comparison fails if that 3 gets through.
    for (const std::string& step : c.script) {
        if (step == "end") {
            input.OnCompleted();
        } else if (step == "fail") {
            input.OnError(Failure("failure"));
        } else {
            input.OnNext(std::stoi(step));
        }
    }
    // Disposing comes before the comparison and while the pointer is still set, so a Finally
    // action that ran a second time here would show up as an extra line.
    subscription.Dispose();
    // The list is a local of this test, so the global must not keep pointing at it after the
    // return.
    g_sideEffects = nullptr;
    EXPECT_EQ(events, c.expected);
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them to be
// unique. "take zero ends at once" becomes "take_zero_ends_at_once"; two names that differ only in
// punctuation would collide.
INSTANTIATE_TEST_SUITE_P(Rx, OperatorTable, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name) {
        // The cast matters because std::isalnum is undefined for negative values, which a plain
        // char can hold.
        if (!std::isalnum(static_cast<unsigned char>(ch))) {
            ch = '_';
        }
    }
    return name;
});

TEST(OperatorLifetime, HandlerThatUnsubscribesItselfMidChainGetsNothingMore) {
    Subject<int> input;
    std::vector<int> seen;
    // Declared apart from its assignment so that the handler can capture it. That works because
    // the subject emits nothing during Subscribe; the handle is in place before the first OnNext.
    Disposable subscription;
    subscription = (input.AsObservable() | Map([](int v) { return v * 2; }) | Filter([](int) {
                        return true;
                    })).Subscribe([&](int v) {
        seen.push_back(v);
        subscription.Dispose();
    });
    input.OnNext(1);
    input.OnNext(2);
    // The 1 arrives doubled as 2, and the handler then ends its own subscription, so the second
    // OnNext adds no 4.
    EXPECT_EQ(seen, std::vector<int>{2});
    EXPECT_FALSE(input.HasObservers());
}

TEST(OperatorLifetime, EndingDownstreamLetsGoOfTheSource) {
    Subject<int> input;
    Recorder recorder;
    // The handle d stays alive and undisposed, so the missing observer below can only come from
    // Take ending the subscription itself.
    Disposable d = recorder.Watch(input.AsObservable() | Take(1));
    input.OnNext(1);
    EXPECT_FALSE(input.HasObservers());

    BehaviorSubject<int> current(7);
    // The current value arrives inside Subscribe and ends the subscription there.
    Disposable e = recorder.Watch(current.AsObservable() | First());
    // Both streams write to one recorder: 1 and its end from Take, then 7 and its end from First.
    EXPECT_EQ(recorder.Events(), (Lines{"1", "end", "7", "end"}));
}

TEST(OperatorLifetime, TakeUntilEndsAtTheSignalOrItsEnd) {
    Subject<int> input;
    Recorder recorder;
    {
        Subject<Unit> hidden;
        Disposable d = recorder.Watch(input.AsObservable() | TakeUntil(hidden.AsObservable()));
        input.OnNext(1);
        hidden.OnNext(Unit{});
        input.OnNext(2);
        EXPECT_FALSE(input.HasObservers());
    }
    // The signal of an object already destroyed has ended: nothing is followed at all.
    std::optional<Subject<Unit>> destroyed(std::in_place);
    // Taken while the subject still exists, since going through the empty optional after reset
    // would be undefined.
    Observable<Unit> signal = destroyed->AsObservable();
    destroyed.reset();
    Disposable late = recorder.Watch(input.AsObservable() | TakeUntil(signal));
    input.OnNext(3);
    // The first end comes from the signal after the value 1, the second from the late
    // subscription, which ends at once. Neither 2 nor 3 appears.
    EXPECT_EQ(recorder.Events(), (Lines{"1", "end", "end"}));
}

TEST(OperatorFactories, ReturnEmptyThrowAndDeferRunPerSubscriber) {
    Recorder recorder;
    int built = 0;
    // The counter shows when the factory runs: two subscriptions to the same observable give 1 and
    // 2, not 1 twice.
    auto deferred = Defer([&] { return Return(++built); });
    Disposable a = recorder.Watch(Return(std::string("a")));
    Disposable b = recorder.Watch(Empty<int>());
    Disposable c = recorder.Watch(Throw<int>(std::runtime_error("offline")));
    Disposable d = recorder.Watch(deferred);
    Disposable e = recorder.Watch(deferred);
    // The lambda only throws, so its return type must be spelled out or it would be deduced as
    // void. The exception arrives as the stream's error instead of leaving Subscribe.
    Disposable f = recorder.Watch(Defer([]() -> Observable<int> { throw std::runtime_error("no source"); }));
    EXPECT_EQ(recorder.Events(),
              (Lines{"a", "end", "end", "error: offline", "1", "end", "2", "end", "error: no source"}));
}

}  // namespace
}  // namespace varnholm::rx
