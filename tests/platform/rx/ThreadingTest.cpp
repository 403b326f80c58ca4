/*
 * Checks on which thread, and at what moment, values arrive when streams cross between the main
 * thread and a pool. Results for the main thread wait as posted Qt events, so each test decides
 * when they are delivered by calling sendPostedEvents.
 */
#include "platform/rx/Defer.h"
#include "platform/rx/ObserveOnMain.h"
#include "platform/rx/Return.h"
#include "platform/rx/SubscribeOnWorker.h"
#include "tests/platform/rx/Recorder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <string>
#include <vector>

namespace varnholm::rx {
namespace {

using testing::Recorder;
using Lines = std::vector<std::string>;

TEST(Threading, ObserveOnMainNeverEmitsInsideSubscribe) {
    Recorder recorder;
    Disposable d = recorder.Watch(Return(5) | ObserveOnMain());
    EXPECT_EQ(recorder.Events(), Lines{});
    // Stands in for a turn of the event loop; until it runs, the recorder has to stay empty.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(recorder.Events(), (Lines{"5", "end"}));
}

TEST(Threading, DisposingDropsWhatIsStillQueued) {
    Recorder recorder;
    Disposable d = recorder.Watch(Return(5) | ObserveOnMain());
    d.Dispose();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(recorder.Events(), Lines{});
}

TEST(Threading, WorkRunsOnAWorkerAndTheResultComesBackOnMain) {
    QThreadPool pool;
    QThread* const main = QThread::currentThread();
    // Written on the pool thread and read on the main one, which is sound only because waitForDone
    // lies between the two.
    QThread* worker = nullptr;
    QThread* deliveredOn = nullptr;
    std::vector<int> seen;
    auto work = Defer([&] {
                    worker = QThread::currentThread();
                    return Return(42);
                }) |
                SubscribeOnWorker(&pool);
    Disposable d = work.Subscribe([&](int v) {
        deliveredOn = QThread::currentThread();
        seen.push_back(v);
    });
    // Once the pool is idle the work has finished, yet its result is still only posted, so nothing
    // has been seen.
    pool.waitForDone();
    EXPECT_TRUE(seen.empty());
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(seen, std::vector<int>{42});
    EXPECT_NE(worker, main);
    EXPECT_EQ(deliveredOn, main);
}

TEST(Threading, DisposingBeforeTheWorkerStartsSkipsTheWork) {
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    bool ran = false;
    // Hold the only thread so that the next job waits in the queue.
    QSemaphore gate;
    // The semaphore starts at zero, so this job blocks until the release below.
    pool.start([&] { gate.acquire(); });
    Disposable d = (Defer([&] {
                        ran = true;
                        return Return(1);
                    }) |
                    SubscribeOnWorker(&pool))
                       .Subscribe([](int) {});
    // Must come before the release: with the thread free, the work could start before it is
    // cancelled.
    d.Dispose();
    gate.release();
    // Gives the queued job its chance to run, so the flag is checked after the fact and no job
    // outlives the locals it refers to.
    pool.waitForDone();
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace varnholm::rx
