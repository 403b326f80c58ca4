/*
 * Collects requests and faults in two lists, in the order they are added, behind one mutex.
 */
#include "tools/sandbox/RequestLog.h"

#include <QDebug>

#include <algorithm>

namespace varnholm::sandbox {

void RequestLog::Add(LoggedRequest request) {
    std::lock_guard lock(mutex_);
    requests_.push_back(std::move(request));
}

void RequestLog::AddFault(Fault fault) {
    // Printed before the lock is taken and before the move below empties the strings.
    qWarning().noquote() << "sandbox fault:" << QString::fromStdString(fault.method)
                         << QString::fromStdString(fault.target) << "-" << QString::fromStdString(fault.reason);
    std::lock_guard lock(mutex_);
    faults_.push_back(std::move(fault));
}

// Returns a copy, so the caller can walk through it while further requests are added.
std::vector<LoggedRequest> RequestLog::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<Fault> RequestLog::Faults() const {
    std::lock_guard lock(mutex_);
    return faults_;
}

// Both texts must match exactly, including case.
int RequestLog::Count(const std::string& method, const std::string& path) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(requests_.begin(), requests_.end(), [&](const LoggedRequest& request) {
        return request.method == method && request.path == path;
    }));
}

void RequestLog::Clear() {
    std::lock_guard lock(mutex_);
    requests_.clear();
    faults_.clear();
}

}  // namespace varnholm::sandbox
