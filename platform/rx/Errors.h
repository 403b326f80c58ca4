#pragma once

#include <stdexcept>

namespace varnholm::rx {

/// Raised by Timeout when a source stays silent for too long.
class TimeoutError : public std::runtime_error {
public:
    TimeoutError() : std::runtime_error("the source did not answer in time") {}
};

/// Raised by First when a source ends without a value.
class EmptySequenceError : public std::runtime_error {
public:
    EmptySequenceError() : std::runtime_error("the source ended without a value") {}
};

}  // namespace varnholm::rx
