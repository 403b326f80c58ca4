#pragma once

#include <QString>
#include <QUrl>

#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>

namespace varnholm {

/// A reply that arrived but cannot be used: unsuccessful status, no data, unreadable JSON. The
/// fields keep the reply as it was; the message is masked for the log.
class HttpResponseException : public std::runtime_error {
public:
    HttpResponseException();
    explicit HttpResponseException(const QString& message);
    HttpResponseException(const QString& message, std::exception_ptr innerException);
    HttpResponseException(const QString& message, std::int32_t statusCode, QUrl requestUri);
    HttpResponseException(const QString& message, std::int32_t statusCode, QUrl requestUri,
                          std::optional<QString> responseBody);

    std::int32_t StatusCode = 0;
    /// The reply's body as text; none when the reply had no body.
    std::optional<QString> ResponseBody;
    QUrl RequestUri;

    QString Message() const { return QString::fromStdString(what()); }
    std::exception_ptr InnerException() const { return innerException_; }

private:
    std::exception_ptr innerException_;
};

}  // namespace varnholm
