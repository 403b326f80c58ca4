#pragma once

#include <QString>

namespace varnholm {

/// Where the HTTP layer and the certificate verifier write. Error lines go to the platform log,
/// masked; information lines are written only when a developer enables "varnholm.http.info".
/// Safe from any thread.
class HttpLog {
public:
    static void Error(const QString& line);
    static void Info(const QString& line);
};

}  // namespace varnholm
