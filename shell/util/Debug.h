#pragma once

#include <QString>
#include <QStringList>

#include <exception>
#include <functional>

namespace varnholm {

/// The app's logging entry points. Information and warning calls write nothing; the error calls
/// write one line to the platform log. Messages read "Class Operation: text"; never pass a token,
/// password or push identifier.
class Debug {
public:
    static void Log(const QString& message) { (void)message; }
    static void LogFormat(const QString& format, const QStringList& args) { (void)format, (void)args; }
    static void LogWarning(const QString& message) { (void)message; }
    static void LogWarningFormat(const QString& format, const QStringList& args) { (void)format, (void)args; }
    static void Assert(bool condition, const QString& message = {}) { (void)condition, (void)message; }

    /// Writes an error line.
    static void LogError(const QString& message);
    /// Fills the numbered placeholders {0}, {1}… and writes the result as an error line.
    static void LogErrorFormat(const QString& format, const QStringList& args);
    /// Writes what the exception says as an error line.
    static void LogException(const std::exception_ptr& error);

    /// Replaces the platform log, so that a test can read what was written; empty restores it.
    static void SetErrorSink(std::function<void(const QString&)> sink);
};

}  // namespace varnholm
