/*
 * Hands the job to QThreadPool::start, which queues it when no thread is free.
 */
#include "platform/rx/SubscribeOnWorker.h"

#include <QThreadPool>

namespace varnholm::rx::detail {

void RunOnWorker(QThreadPool* pool, std::function<void()> job) {
    QThreadPool* target = pool ? pool : QThreadPool::globalInstance();
    target->start(std::move(job));
}

}  // namespace varnholm::rx::detail
