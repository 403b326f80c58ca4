#pragma once

#include <stdexcept>
#include <string>

namespace varnholm::json {

/// A text that is not JSON, or JSON that does not fit the model; the message names the place.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace varnholm::json
