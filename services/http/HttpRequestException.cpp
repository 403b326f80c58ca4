#include "services/http/HttpRequestException.h"

#include "services/http/LogMask.h"

namespace varnholm {

HttpRequestException::HttpRequestException() : std::runtime_error("HttpRequestException") {}

HttpRequestException::HttpRequestException(const QString& message, ExceptionType type,
                                           std::optional<std::int32_t> errorCode)
    : HttpRequestException(message, nullptr, type, errorCode) {}

HttpRequestException::HttpRequestException(const QString& message, std::exception_ptr innerException,
                                           ExceptionType type, std::optional<std::int32_t> errorCode)
    : std::runtime_error(LogMask::Mask(message).toStdString()),
      ErrorCode(errorCode),
      type_(type),
      innerException_(std::move(innerException)) {}

}  // namespace varnholm
