/*
 * Checks what happens to subscriptions when handlers, sources and owners end in an awkward order,
 * then how a property and a collection announce their changes. The lifetime tests act from inside
 * a running emission or destroy one side before the other, and count which handlers were still
 * called. The property and collection tests compare a log of notifications with a sequence of
 * edits.
 */
#include "platform/rx/ReactiveCollection.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"

#include <gtest/gtest.h>

#include <QString>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace varnholm::rx {
namespace {

TEST(SubjectLifetime, HandlerThatUnsubscribesItselfOrAnotherStopsOnlyWhatItEnded) {
    Subject<int> subject;
    std::vector<std::string> seen;
    // Declared ahead of the first handler, which captures it by reference and disposes it; the
    // real subscription is assigned before anything is emitted.
    Disposable second;
    Disposable first = subject.Subscribe([&](int v) {
        seen.push_back("first " + std::to_string(v));
        first.Dispose();
        second.Dispose();
    });
    second = subject.Subscribe([&](int v) { seen.push_back("second " + std::to_string(v)); });
    Disposable third = subject.Subscribe([&](int v) { seen.push_back("third " + std::to_string(v)); });

    subject.OnNext(1);
    subject.OnNext(2);
    // Handlers run in the order they subscribed. During the 1, the first ends itself and the
    // second before the second's turn, so only the third still hears that 1 and then the 2.
    EXPECT_EQ(seen, (std::vector<std::string>{"first 1", "third 1", "third 2"}));
}

TEST(SubjectLifetime, HandlerThatDestroysItsSourceFinishesTheEmission) {
    auto subject = std::make_optional<Subject<int>>();
    int calls = 0;
    Disposable a = subject->Subscribe([&](int) {
        ++calls;
        // Destroys the subject while its own OnNext is still on the stack.
        subject.reset();
    });
    Disposable b = subject->Subscribe([&](int) { ++calls; });
    subject->OnNext(7);
    // The second handler still gets the 7, although the subject was gone before its turn.
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(subject.has_value());
}

TEST(SubjectLifetime, HandlerThatReentersItsSourceSeesEveryValueOnce) {
    Subject<int> subject;
    std::vector<int> seen;
    Disposable d = subject.Subscribe([&](int v) {
        seen.push_back(v);
        // Each call emits the next value before it returns, so three calls are nested: 1 emits 2,
        // and 2 emits 3. Recording before emitting keeps the list in rising order.
        if (v < 3) {
            subject.OnNext(v + 1);
        }
    });
    subject.OnNext(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST(SubjectLifetime, OwnerThatDiesFirstEndsItsSubscriptions) {
    Subject<int> subject;
    int calls = 0;
    {
        // The subscription belongs to this object, so leaving the block ends it: the 2 sent
        // afterwards is not counted.
        CompositeDisposable owner;
        subject.Subscribe(owner, [&](int) { ++calls; });
        subject.OnNext(1);
    }
    subject.OnNext(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(subject.HasObservers());
}

TEST(SubjectLifetime, SubscriptionThatOutlivesItsSourceIsHarmless) {
    Disposable d;
    {
        Subject<int> subject;
        d = subject.Subscribe([](int) {});
    }
    d.Dispose();
    EXPECT_TRUE(d.IsDisposed());
}

TEST(SubjectLifetime, ErrorWithoutHandlerIsReportedNotThrown) {
    std::vector<Error> reported;
    // The handler is global and captures a local vector, so it has to be removed before the test
    // returns.
    SetUnhandledErrorHandler([&](const Error& e) { reported.push_back(e); });
    Subject<int> subject;
    Disposable d = subject.Subscribe([](int) {});
    subject.OnError(std::make_exception_ptr(std::runtime_error("offline")));
    // Comes before the ASSERT below, which returns from the test on failure and would otherwise
    // leave the handler installed.
    SetUnhandledErrorHandler(nullptr);
    ASSERT_EQ(reported.size(), 1u);
    // A late subscriber learns how the subject ended.
    bool sawError = false;
    Disposable late = subject.Subscribe([](int) {}, [&](Error) { sawError = true; });
    EXPECT_TRUE(sawError);
}

TEST(ReactivePropertyTest, SkipsEqualValuesUnlessForcedAndEmitsInsideSubscribe) {
    ReactiveProperty<QString> title(QStringLiteral("a"));
    std::vector<QString> seen;
    Disposable d = title.AsReadOnly().Subscribe([&](const QString& v) { seen.push_back(v); });
    title.SetValue("a");
    title.SetValue("b");
    title.SetValue("b");
    title.SetValueAndForceNotify("b");
    // The "a" arrives during Subscribe. Setting "a" again is skipped, the first "b" is emitted,
    // the second skipped, and the forced one emitted although nothing changed.
    EXPECT_EQ(seen, (std::vector<QString>{"a", "b", "b"}));
}

TEST(ReactiveCollectionTest, AnnouncesEachKindOfChange) {
    ReactiveCollection<int> list({1, 2, 3});
    std::vector<std::string> log;
    CompositeDisposable owner;
    list.ObserveAdd().Subscribe(owner, [&](const auto& e) { log.push_back("add " + std::to_string(e.index)); });
    list.ObserveRemove().Subscribe(owner, [&](const auto& e) { log.push_back("remove " + std::to_string(e.value)); });
    list.ObserveReplace().Subscribe(owner,
                                    [&](const auto& e) { log.push_back("replace " + std::to_string(e.oldValue)); });
    list.ObserveMove().Subscribe(owner, [&](const auto& e) { log.push_back("move " + std::to_string(e.newIndex)); });
    list.ObserveReset().Subscribe(owner, [&](Unit) { log.push_back("reset"); });
    list.ObserveCountChanged().Subscribe(owner, [&](std::size_t n) { log.push_back("count " + std::to_string(n)); });

    // Starting from 1, 2, 3: adding puts 4 at index 3; removing takes out the value 2, not index
    // 2, and leaves 1, 3, 4; replacing index 0 reports the old value 1; moving takes the 9 to
    // index 2. Replace and move keep the size, so neither logs a count, while each change of size
    // logs its count after the change itself.
    list.Add(4);
    list.Remove(2);
    list.Replace(0, 9);
    list.Move(0, 2);
    list.Reset({5});
    EXPECT_EQ(list.Items(), std::vector<int>{5});
    EXPECT_EQ(log, (std::vector<std::string>{"add 3", "count 4", "remove 2", "count 3", "replace 1", "move 2", "reset",
                                             "count 1"}));
}

}  // namespace
}  // namespace varnholm::rx
