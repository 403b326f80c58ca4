/*
 * Routes an error that no subscriber took to one replaceable handler shared by the whole process
 * or, with none set, to the log.
 */
#include "platform/rx/Observer.h"

#include <QDebug>
#include <QLoggingCategory>

#include <stdexcept>

namespace varnholm::rx {
namespace {

// The app's own log, beside the shell's lines.
Q_LOGGING_CATEGORY(rxLog, "varnholm.rx")

std::function<void(const Error&)>& Handler() {
    static std::function<void(const Error&)> handler;
    return handler;
}

QString Describe(const Error& error) {
    try {
        // An exception_ptr can only be read by rethrowing it, and rethrowing a null one is
        // undefined.
        if (error) {
            std::rethrow_exception(error);
        }
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
    return QStringLiteral("null error");
}

}  // namespace

void ReportUnhandledError(const Error& error, const char* where) {
    if (Handler()) {
        Handler()(error);
        return;
    }
    // With the default `where`, a std::runtime_error("timeout") logs as: Observable Subscribe:
    // unhandled error: timeout
    qCCritical(rxLog).noquote() << QString::fromLatin1(where) + QLatin1Char(':')
                                << "unhandled error:" << Describe(error);
}

void SetUnhandledErrorHandler(std::function<void(const Error&)> handler) {
    Handler() = std::move(handler);
}

}  // namespace varnholm::rx
