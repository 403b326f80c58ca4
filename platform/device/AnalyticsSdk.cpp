/*
 * Turns a dependency status into the name of its enumerator.
 */
#include "platform/device/AnalyticsSdk.h"

namespace varnholm::device {

QString ToString(AnalyticsDependencyStatus status) {
    switch (status) {
    case AnalyticsDependencyStatus::Available: return QStringLiteral("Available");
    case AnalyticsDependencyStatus::UnavailableDisabled: return QStringLiteral("UnavailableDisabled");
    case AnalyticsDependencyStatus::UnavailableMissing: return QStringLiteral("UnavailableMissing");
    case AnalyticsDependencyStatus::UnavailableOther: return QStringLiteral("UnavailableOther");
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer; it is
    // reported as UnavailableOther.
    return QStringLiteral("UnavailableOther");
}

}  // namespace varnholm::device
