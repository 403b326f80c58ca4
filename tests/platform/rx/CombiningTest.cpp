/*
 * Checks the operators that join several observables, by driving subjects by hand and comparing
 * what a Recorder wrote down. The recorder turns events into lines: values as text, combined
 * values joined by commas, "end" for completion and "error: " before a failure. The order of lines
 * is part of each expectation, and a missing "end" means that the result must still be open. Some
 * tests also ask a subject whether it has observers, to show that an operator let go of its
 * source.
 */
#include "platform/rx/CombineLatest.h"
#include "platform/rx/FlatMap.h"
#include "platform/rx/Map.h"
#include "platform/rx/Merge.h"
#include "platform/rx/Return.h"
#include "platform/rx/Share.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Switch.h"
#include "platform/rx/Zip.h"
#include "tests/platform/rx/Recorder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace varnholm::rx {
namespace {

using testing::Failure;
using testing::Recorder;
using Lines = std::vector<std::string>;

TEST(Combining, MergeInterleavesAndEndsWhenAllHaveEnded) {
    Subject<int> a;
    Subject<int> b;
    Recorder recorder;
    // Return(0) emits while the merge is being subscribed to, so "0" comes before anything the
    // subjects send.
    Disposable d = recorder.Watch(Merge(a.AsObservable(), b.AsObservable(), Return(0)));
    a.OnNext(1);
    b.OnNext(2);
    a.OnCompleted();
    b.OnNext(3);
    b.OnCompleted();
    EXPECT_EQ(recorder.Events(), (Lines{"0", "1", "2", "3", "end"}));
}

TEST(Combining, CombineLatestOfTwoTypesWaitsForEachThenFollowsEvery) {
    Subject<int> count;
    Subject<std::string> title;
    Recorder recorder;
    Disposable d = recorder.Watch(CombineLatest(count.AsObservable(), title.AsObservable()));
    count.OnNext(1);
    // Replaces the 1 before the title has any value, so no line ever contains 1.
    count.OnNext(2);
    title.OnNext("a");
    count.OnNext(3);
    title.OnNext("b");
    count.OnCompleted();
    title.OnCompleted();
    EXPECT_EQ(recorder.Events(), (Lines{"2,a", "3,a", "3,b", "end"}));
}

struct CombineCase {
    const char* name;
    std::size_t sources;
    // Each step: source index and value, or a negative value to end that source.
    std::vector<std::pair<std::size_t, int>> steps;
    // The lines expected from each operator for the same steps, which makes their difference
    // visible side by side.
    Lines combineLatest;
    Lines zip;
};

// In the first case the 100 completes the first set: the latest values give 2,10,100, while zip
// takes the oldest, 1,10,100. In the second, a source that ends without a value ends both at once,
// and the later 2 is dropped. In the third, zip ends when 20 uses up the last value of the ended
// source, whereas combining the latest stays open because the other source has not ended.
const CombineCase kCombineCases[] = {
    {"three sources",
     3,
     {{0, 1}, {1, 10}, {0, 2}, {2, 100}, {1, 20}, {2, 200}},
     {"2,10,100", "2,20,100", "2,20,200"},
     {"1,10,100", "2,20,200"}},
    {"a source that ends empty", 2, {{0, 1}, {1, -1}, {0, 2}}, {"end"}, {"end"}},
    {"zip ends when an ended source is drained",
     2,
     {{0, 1}, {0, 2}, {0, -1}, {1, 10}, {1, 20}},
     {"2,10", "2,20"},
     {"1,10", "2,20", "end"}},
    {"no sources", 0, {}, {"end"}, {"end"}},
};

class CombineTable : public ::testing::TestWithParam<CombineCase> {};

TEST_P(CombineTable, CombineLatestAndZipOfN) {
    const CombineCase& c = GetParam();
    // Held by pointer, so the subjects stay in place while the vector grows.
    std::vector<std::unique_ptr<Subject<int>>> subjects;
    std::vector<Observable<int>> sources;
    for (std::size_t i = 0; i < c.sources; ++i) {
        subjects.push_back(std::make_unique<Subject<int>>());
        sources.push_back(subjects.back()->AsObservable());
    }
    Recorder latest;
    Recorder zipped;
    // Both operators subscribe to the same subjects before the first step, so they see identical
    // input.
    Disposable a = latest.Watch(CombineLatest(sources));
    Disposable b = zipped.Watch(Zip(sources));
    for (const auto& [index, value] : c.steps) {
        if (value < 0) {
            subjects[index]->OnCompleted();
        } else {
            subjects[index]->OnNext(value);
        }
    }
    EXPECT_EQ(latest.Events(), c.combineLatest);
    EXPECT_EQ(zipped.Events(), c.zip);
}

// Test names may not contain spaces, so the index is used instead of the case's own name.
INSTANTIATE_TEST_SUITE_P(Rx, CombineTable, ::testing::ValuesIn(kCombineCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(Combining, ZipOfTwoTypesPairsInOrder) {
    Subject<int> numbers;
    Subject<std::string> names;
    Recorder recorder;
    Disposable d = recorder.Watch(Zip(numbers.AsObservable(), names.AsObservable()));
    numbers.OnNext(1);
    numbers.OnNext(2);
    names.OnNext("a");
    names.OnNext("b");
    names.OnNext("c");
    // The third name has no number to pair with, so it produces no line.
    EXPECT_EQ(recorder.Events(), (Lines{"1,a", "2,b"}));
}

TEST(Combining, FlatMapMergesInnersAndEndsAfterAllOfThem) {
    Subject<int> outer;
    std::map<int, std::unique_ptr<Subject<std::string>>> inners;
    Recorder recorder;
    Disposable d = recorder.Watch(outer.AsObservable() | FlatMap([&](int key) {
                                      inners[key] = std::make_unique<Subject<std::string>>();
                                      return inners[key]->AsObservable();
                                  }));
    outer.OnNext(1);
    outer.OnNext(2);
    inners[1]->OnNext("one");
    inners[2]->OnNext("two");
    // Ending the outer source must not end the result while inner sources are still open; "end"
    // follows the second inner's completion.
    outer.OnCompleted();
    inners[1]->OnCompleted();
    inners[2]->OnNext("two again");
    inners[2]->OnCompleted();
    EXPECT_EQ(recorder.Events(), (Lines{"one", "two", "two again", "end"}));
}

TEST(Combining, FlatMapFailsAtTheFirstInnerErrorAndLetsGoOfEverything) {
    Subject<int> outer;
    Subject<int> inner;
    Recorder recorder;
    Disposable d = recorder.Watch(outer.AsObservable() | FlatMap([&](int) { return inner.AsObservable(); }));
    outer.OnNext(1);
    inner.OnError(Failure("inner broke"));
    EXPECT_EQ(recorder.Events(), (Lines{"error: inner broke"}));
    // The outer source never ended, so it has no observers only if the inner error made the
    // operator unsubscribe from it.
    EXPECT_FALSE(outer.HasObservers());
}

TEST(Combining, SwitchCancelsThePreviousInner) {
    Subject<int> outer;
    std::map<int, std::unique_ptr<Subject<std::string>>> inners;
    for (int key : {1, 2}) {
        // Made up front, so the test can still send to the first inner after the switch away from
        // it.
        inners[key] = std::make_unique<Subject<std::string>>();
    }
    Recorder recorder;
    Disposable d =
        recorder.Watch(outer.AsObservable() | SwitchMap([&](int key) { return inners[key]->AsObservable(); }));
    outer.OnNext(1);
    inners[1]->OnNext("first");
    outer.OnNext(2);
    EXPECT_FALSE(inners[1]->HasObservers());
    // Sent after the switch to the second inner, so it must not be recorded.
    inners[1]->OnNext("stale");
    inners[2]->OnNext("second");
    outer.OnCompleted();
    // The outer source has ended but the current inner has not, hence no "end" yet.
    EXPECT_EQ(recorder.Events(), (Lines{"first", "second"}));
    inners[2]->OnCompleted();
    EXPECT_EQ(recorder.Events(), (Lines{"first", "second", "end"}));
}

TEST(Combining, SwitchToASourceThatAnswersAtOnce) {
    Subject<int> outer;
    Recorder recorder;
    Disposable d = recorder.Watch(outer.AsObservable() | SwitchMap([](int v) { return Return(v * 2); }));
    outer.OnNext(1);
    outer.OnNext(2);
    outer.OnCompleted();
    // Each inner ends as soon as it has answered, yet only one "end" appears, after the outer
    // source is done too.
    EXPECT_EQ(recorder.Events(), (Lines{"2", "4", "end"}));
}

TEST(Combining, ShareConnectsOnceAndDisconnectsWithTheLastSubscriber) {
    Subject<int> upstream;
    int connections = 0;
    auto counted = Observable<int>::Create([&](Emitter<int> out) {
        // Counts real subscriptions to the source. The subscription returned below lets the shared
        // observable disconnect from the upstream subject.
        ++connections;
        return upstream.AsObservable().Subscribe([out](int v) { out.OnNext(v); }, [out](Error e) { out.OnError(e); },
                                                 [out] { out.OnCompleted(); });
    });
    auto shared = counted | Share();
    Recorder first;
    Recorder second;
    Disposable a = first.Watch(shared);
    Disposable b = second.Watch(shared);
    upstream.OnNext(1);
    EXPECT_EQ(connections, 1);
    // The second recorder still holds the connection, so it alone receives the 2.
    a.Dispose();
    upstream.OnNext(2);
    b.Dispose();
    EXPECT_FALSE(upstream.HasObservers());
    // Subscribing after the last one left connects again, raising the count to 2. The 2 sent in
    // between is not replayed, so the first recorder goes from 1 to 3.
    Disposable c = first.Watch(shared);
    upstream.OnNext(3);
    EXPECT_EQ(connections, 2);
    EXPECT_EQ(first.Events(), (Lines{"1", "3"}));
    EXPECT_EQ(second.Events(), (Lines{"1", "2"}));
}

TEST(Combining, ShareOfASourceThatEndsAtOnceStartsANewRunEachTime) {
    int runs = 0;
    auto shared = Observable<int>::Create([&](Emitter<int> out) {
                      out.OnNext(++runs);
                      out.OnCompleted();
                      return Disposable();
                  }) |
                  Share();
    Recorder recorder;
    Disposable a = recorder.Watch(shared);
    Disposable b = recorder.Watch(shared);
    // The first run is over before the second subscription begins, so that one starts the source
    // anew and gets 2 instead of joining the ended run.
    EXPECT_EQ(recorder.Events(), (Lines{"1", "end", "2", "end"}));
}

}  // namespace
}  // namespace varnholm::rx
