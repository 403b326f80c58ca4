#include "services/http/HttpResponseException.h"

#include "services/http/LogMask.h"

namespace varnholm {

HttpResponseException::HttpResponseException() : std::runtime_error("HttpResponseException") {}

HttpResponseException::HttpResponseException(const QString& message)
    : std::runtime_error(LogMask::Mask(message).toStdString()) {}

HttpResponseException::HttpResponseException(const QString& message, std::exception_ptr innerException)
    : std::runtime_error(LogMask::Mask(message).toStdString()), innerException_(std::move(innerException)) {}

HttpResponseException::HttpResponseException(const QString& message, std::int32_t statusCode, QUrl requestUri)
    : std::runtime_error(LogMask::Mask(message).toStdString()),
      StatusCode(statusCode),
      RequestUri(std::move(requestUri)) {}

HttpResponseException::HttpResponseException(const QString& message, std::int32_t statusCode, QUrl requestUri,
                                             std::optional<QString> responseBody)
    : std::runtime_error(LogMask::Mask(message).toStdString()),
      StatusCode(statusCode),
      ResponseBody(std::move(responseBody)),
      RequestUri(std::move(requestUri)) {}

}  // namespace varnholm
