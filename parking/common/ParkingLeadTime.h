#pragma once

#include <chrono>
#include <optional>

namespace varnholm {

/// The pre-booking lead time shared by every arrival and departure page of one app run: the
/// configured value once a page received it, else two hours.
class ParkingLeadTime {
public:
    static constexpr std::chrono::seconds Fallback{2 * 3600};

    /// The running app's value (the fallback between runs).
    static ParkingLeadTime& Current();

    std::chrono::seconds Value() const { return configured_.value_or(Fallback); }
    void SetConfigured(std::chrono::seconds value) { configured_ = value; }

private:
    std::optional<std::chrono::seconds> configured_;
};

}  // namespace varnholm
