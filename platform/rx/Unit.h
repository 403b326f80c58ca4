#pragma once

namespace varnholm::rx {

/// The value of a stream that only signals that something happened.
struct Unit {
    bool operator==(const Unit&) const = default;
};

}  // namespace varnholm::rx
