#include "services/http/HttpLog.h"

#include "services/http/LogMask.h"

#include <QLoggingCategory>

namespace varnholm {
namespace {

Q_LOGGING_CATEGORY(httpError, "varnholm.http")
Q_LOGGING_CATEGORY(httpInfo, "varnholm.http.info", QtWarningMsg)

}  // namespace

void HttpLog::Error(const QString& line) {
    qCCritical(httpError).noquote() << LogMask::Mask(line);
}

void HttpLog::Info(const QString& line) {
    qCInfo(httpInfo).noquote() << LogMask::Mask(line);
}

}  // namespace varnholm
