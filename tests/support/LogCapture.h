#pragma once

#include <QString>
#include <QStringList>

#include <mutex>

namespace varnholm::test {

/// Collects every Qt log line written from any thread while it lives, instead of printing them.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList Lines() const;
    /// Lines that contain `text`.
    QStringList Matching(const QString& text) const;
    /// Every line joined, for assertions that no line holds some text.
    QString All() const;
    void Clear();

private:
    friend class LogCaptureSink;
    mutable std::mutex mutex_;
    QStringList lines_;
};

}  // namespace varnholm::test
