#pragma once

#include "platform/net/HttpHeaders.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace varnholm::net {

/// A reply as it arrived, whatever its status.
struct HttpResponse {
    int statusCode = 0;
    /// The reason phrase of the status line ("Not Found"); empty when the server sent none.
    QString statusMessage;
    HttpHeaders headers;
    QByteArray body;
    QUrl url;

    /// The body read as UTF-8 text.
    QString Text() const { return QString::fromUtf8(body); }
};

/// How a transfer ended.
enum class HttpOutcome {
    /// A reply arrived, whatever its status.
    Finished,
    /// The transfer failed: refused connection, refused certificate, broken reply, ...
    Failed,
    /// The transfer was aborted through its handle.
    Aborted,
    /// No connection (TLS handshake included) within the connect time-out.
    ConnectTimedOut,
    /// Connected, but the whole request did not finish within its time-out.
    TimedOut,
};

struct HttpResult {
    HttpOutcome outcome = HttpOutcome::Failed;
    /// Filled when the outcome is Finished.
    HttpResponse response;
    /// The client's own description of a failure; empty when it finished.
    QString errorMessage;
};

}  // namespace varnholm::net
