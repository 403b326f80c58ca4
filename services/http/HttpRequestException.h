#pragma once

#include <QString>

#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>

namespace varnholm {

/// A request that failed below HTTP: no reply arrived. Its message is masked for the log.
class HttpRequestException : public std::runtime_error {
public:
    enum class ExceptionType : std::int32_t {
        UNEXPECTED_ERROR = 0,
        RESPONSE_DATA_NULL = 1,
        RESPONSE_STATUS_UNAUTHORIZED = 2,
        RESPONSE_STATUS_UNSUCCESSFUL = 3,
        DESERIALIZATION_FAILED = 4,
        TIMEOUT_CONNECTING_TO_SERVER = 5,
        REQUEST_TIMED_OUT = 6,
        ABORTED_BY_USER = 7,
        NONE = 8,
    };

    HttpRequestException();
    HttpRequestException(const QString& message, ExceptionType type, std::optional<std::int32_t> errorCode = {});
    HttpRequestException(const QString& message, std::exception_ptr innerException, ExceptionType type,
                         std::optional<std::int32_t> errorCode = {});

    /// None unless whoever raised it gave one.
    std::optional<std::int32_t> ErrorCode;

    ExceptionType Type() const { return type_; }
    QString Message() const { return QString::fromStdString(what()); }
    std::exception_ptr InnerException() const { return innerException_; }

private:
    ExceptionType type_ = ExceptionType::UNEXPECTED_ERROR;
    std::exception_ptr innerException_;
};

}  // namespace varnholm
