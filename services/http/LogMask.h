#pragma once

#include <QString>

namespace varnholm {

/// Hides what must never reach a log line: device and client identifiers (also inside
/// addresses), access and refresh tokens, passwords and secrets, whether they stand in a JSON
/// body, a query, a form or an authorization header.
class LogMask {
public:
    static QString Mask(const QString& text);
};

}  // namespace varnholm
