/*
 * Sends error lines to one replaceable sink, or to the platform log when none is set. The
 * formatting and exception variants build their text and end in LogError.
 */
#include "shell/util/Debug.h"

#include "platform/text/Format.h"
#include "services/session/ErrorText.h"

#include <QLoggingCategory>

#include <mutex>

namespace varnholm {
namespace {

Q_LOGGING_CATEGORY(lcApp, "varnholm")

std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

std::function<void(const QString&)>& Sink() {
    // Built on first use, so static initialisers in other files can log too.
    static std::function<void(const QString&)> sink;
    return sink;
}

}  // namespace

void Debug::LogError(const QString& message) {
    std::function<void(const QString&)> sink;
    {
        // Only the copy is made under the lock: a sink that logs or replaces itself would
        // otherwise deadlock on this non-recursive mutex.
        const std::lock_guard lock(SinkMutex());
        sink = Sink();
    }
    if (sink) {
        sink(message);
    } else {
        qCCritical(lcApp).noquote() << message;
    }
}

void Debug::LogErrorFormat(const QString& format, const QStringList& args) {
    LogError(text::FormatList(format, args));
}

void Debug::LogException(const std::exception_ptr& error) {
    LogError(ErrorText(error));
}

void Debug::SetErrorSink(std::function<void(const QString&)> sink) {
    const std::lock_guard lock(SinkMutex());
    Sink() = std::move(sink);
}

}  // namespace varnholm
