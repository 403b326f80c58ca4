#pragma once

#include <QDateTime>

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace varnholm::sandbox {

/// One request as it reached the sandbox and how it was answered.
struct LoggedRequest {
    std::string method;
    std::string path;                                 // without the query
    std::string target;                               // path and query as sent
    std::multimap<std::string, std::string> headers;  // names in lower case
    std::string body;
    int status = 0;
    bool secure = false;  // arrived over HTTPS
    QDateTime at;
};

/// A mistake of the client that the sandbox caught: an unknown path, a missing header, a bad body.
struct Fault {
    std::string method;
    std::string target;
    std::string reason;
};

/// Everything the sandbox received and every fault it caught, for tests and the control path.
class RequestLog {
public:
    void Add(LoggedRequest request);
    void AddFault(Fault fault);

    std::vector<LoggedRequest> Requests() const;
    std::vector<Fault> Faults() const;
    /// How many requests of `method` reached `path` (without the query).
    int Count(const std::string& method, const std::string& path) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LoggedRequest> requests_;
    std::vector<Fault> faults_;
};

}  // namespace varnholm::sandbox
