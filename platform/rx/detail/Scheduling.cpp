/*
 * Forwards timed work to the clock, and untimed work to the application object's thread as a
 * queued Qt call.
 */
#include "platform/rx/detail/Scheduling.h"

#include "platform/rx/Guarded.h"
#include "platform/time/Clock.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace varnholm::rx::detail {

Disposable Schedule(Clock& clock, std::chrono::milliseconds delay, std::function<void()> action) {
    return clock.Schedule(delay, std::move(action));
}

void PostToMain(std::function<void()> task) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        return;
    }
    // Queued even when called on that thread, so the task never runs inside its caller.
    QMetaObject::invokeMethod(
        app, [task = std::move(task)] { Guarded("Posted task", task); }, Qt::QueuedConnection);
}

}  // namespace varnholm::rx::detail
