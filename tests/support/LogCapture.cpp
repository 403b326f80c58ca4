/*
 * Routes Qt's process-wide message handler into the list of one live capture and puts the former
 * handler back at the end. The handler cannot hold state, so it finds the capture through the
 * shared `active` pointer. Locks are taken in one order: the one guarding `active`, then the
 * capture's own.
 */
#include "tests/support/LogCapture.h"

#include <QtGlobal>

namespace varnholm::test {
namespace {

std::mutex activeMutex;
LogCapture* active = nullptr;
QtMessageHandler previous = nullptr;

}  // namespace

// The handler only forwards to the live capture; its list has a lock of its own.
class LogCaptureSink {
public:
    static void Write(LogCapture& capture, const QString& line);
};

LogCapture::LogCapture() {
    const std::lock_guard lock(activeMutex);
    active = this;
    previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        const std::lock_guard lock(activeMutex);
        if (active) {
            LogCaptureSink::Write(*active, message);
        }
    });
}

LogCapture::~LogCapture() {
    // Waits out a message still being written, so that no thread appends to the list while it is
    // destroyed.
    const std::lock_guard lock(activeMutex);
    qInstallMessageHandler(previous);
    active = nullptr;
}

void LogCaptureSink::Write(LogCapture& capture, const QString& line) {
    const std::lock_guard lock(capture.mutex_);
    capture.lines_.append(line);
}

QStringList LogCapture::Lines() const {
    const std::lock_guard lock(mutex_);
    return lines_;
}

QStringList LogCapture::Matching(const QString& text) const {
    return Lines().filter(text);
}

QString LogCapture::All() const {
    return Lines().join(QLatin1Char('\n'));
}

void LogCapture::Clear() {
    const std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace varnholm::test
