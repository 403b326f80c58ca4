/*
 * Builds one-shot and repeating timers on a Clock. The one-shot form is a single scheduled
 * callback, while the repeating form keeps a Ticker that reschedules itself until its handle is
 * disposed. The clock is held by reference and must outlive the subscriptions.
 */
#include "platform/rx/Timer.h"

#include "platform/time/Clock.h"

#include <algorithm>
#include <memory>

namespace varnholm::rx {
namespace {

using Duration = std::chrono::milliseconds;

/// One periodic subscription: each tick schedules the next against the start, not the wake-up.
struct Ticker : std::enable_shared_from_this<Ticker> {
    Ticker(Clock& clock, Emitter<std::int64_t> out, Duration period)
        : clock(clock), out(std::move(out)), period(period) {}

    Clock& clock;
    Emitter<std::int64_t> out;
    Duration period;
    Duration nextDue{0};
    std::int64_t count = 0;
    SerialDisposable timer;

    // Turns a due time on the clock into a wait, at least zero. With a period of 100, a tick due
    // at 150 that wakes at 170 sets the next for 250 and waits 80; one that wakes at 390 waits 0
    // and catches up.
    void ScheduleAt(Duration due) {
        nextDue = due;
        timer.Set(clock.Schedule(std::max(Duration{0}, due - clock.Elapsed()), [weak = weak_from_this()] {
            if (const auto self = weak.lock()) {
                self->Tick();
            }
        }));
    }

    void Tick() {
        // Keeps the ticker alive to the end of the call, even if the handler drops its handle.
        const std::shared_ptr<Ticker> self = shared_from_this();
        // A period of zero would tick forever within one frame; keep at least a millisecond.
        ScheduleAt(nextDue + std::max(period, Duration{1}));
        // Comes after scheduling, so a handler that disposes here also cancels the next tick.
        out.OnNext(count++);
    }
};

}  // namespace

Observable<std::int64_t> Timer(Clock& clock, Duration delay) {
    return Observable<std::int64_t>::Create([&clock, delay](Emitter<std::int64_t> out) {
        return clock.Schedule(delay, [out] {
            out.OnNext(0);
            out.OnCompleted();
        });
    });
}

Observable<std::int64_t> Timer(Clock& clock, Duration delay, Duration period) {
    return Observable<std::int64_t>::Create([&clock, delay, period](Emitter<std::int64_t> out) {
        auto ticker = std::make_shared<Ticker>(clock, out, period);
        ticker->ScheduleAt(clock.Elapsed() + std::max(delay, Duration{0}));
        return Disposable([ticker] { ticker->timer.Dispose(); });
    });
}

Observable<std::int64_t> Interval(Clock& clock, Duration period) {
    return Timer(clock, period, period);
}

}  // namespace varnholm::rx
