/*
 * Pins down the completion rules of AsyncResult: the first value stands, handlers run in the order
 * they were added, and one added after completion runs at once. The tests complete handles by hand
 * and record what arrives through Then and through the observable form.
 */
#include "shell/util/AsyncResult.h"

#include <gtest/gtest.h>

#include <QString>

namespace varnholm {
namespace {

TEST(AsyncResultTest, FirstResultWinsAndHandlersRunOnceInOrder) {
    const auto handle = AsyncResult<int>::Create();
    std::vector<QString> calls;
    // All three handlers hang on the same handle, so the last one also receives 1 and not
    // something returned by the one before it.
    handle->Then([&](const int& v) { calls.push_back(QStringLiteral("a%1").arg(v)); })
        .Then([&] { calls.push_back(QStringLiteral("b")); })
        .Then([&](const int& v) { calls.push_back(QStringLiteral("c%1").arg(v)); });
    EXPECT_TRUE(calls.empty());
    handle->TryComplete(1);
    handle->TryComplete(2);
    EXPECT_EQ(calls, (std::vector<QString>{"a1", "b", "c1"}));
    EXPECT_EQ(handle->Result(), 1);
    EXPECT_TRUE(handle->IsCompleted());
}

TEST(AsyncResultTest, ThenOnCompleteHandleAndFromInsideAHandlerRunsAtOnce) {
    const auto handle = AsyncResult<int>::Create();
    bool inner = false;
    handle->Then([&] {
        // The handle already counts as complete while its handlers run, so the nested handler has
        // run by the next line.
        handle->Then([&] { inner = true; });
        EXPECT_TRUE(inner);
    });
    handle->TryComplete(5);
    bool late = false;
    handle->Then([&](const int& v) { late = v == 5; });
    EXPECT_TRUE(late);
}

TEST(AsyncResultTest, CompletedResultsAreCompleteWithDefaults) {
    EXPECT_TRUE(AsyncResult<>::CompletedResult()->IsCompleted());
    EXPECT_EQ(AsyncResult<>::CompletedResult()->Result(), rx::Unit{});
    EXPECT_EQ(AsyncResult<std::shared_ptr<int>>::CompletedResult()->Result(), nullptr);
    bool ran = false;
    AsyncResult<>::CompletedResult()->Then([&] { ran = true; });
    EXPECT_TRUE(ran);
}

TEST(AsyncResultTest, DisposedSubscriptionHearsNothingAndDisposingTwiceIsHarmless) {
    const auto handle = AsyncResult<int>::Create();
    // The dropped subscriber would add 100, so a total of 1 proves that only the kept one was
    // called.
    int values = 0;
    int completions = 0;
    auto kept = handle->AsObservable().Subscribe([&](const int&) { ++values; }, {}, [&] { ++completions; });
    auto dropped = handle->AsObservable().Subscribe([&](const int&) { values += 100; });
    dropped.Dispose();
    dropped.Dispose();
    handle->TryComplete(3);
    EXPECT_EQ(values, 1);
    EXPECT_EQ(completions, 1);
}

TEST(AsyncResultTest, HandlerMayDropTheLastReference) {
    auto handle = AsyncResult<>::Create();
    std::weak_ptr<AsyncResult<>> weak = handle;
    bool second = false;
    handle->Then([&] { handle.reset(); }).Then([&] { second = true; });
    // The temporary from lock keeps the object alive until the statement ends, so the second
    // handler still runs after the first released handle.
    weak.lock()->TryComplete();
    EXPECT_TRUE(second);
    EXPECT_TRUE(weak.expired());
}

}  // namespace
}  // namespace varnholm
