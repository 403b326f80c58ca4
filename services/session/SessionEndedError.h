#pragma once

#include <stdexcept>

namespace varnholm {

/// The user logged out or in while a request for the earlier session was running; its result is dropped.
class SessionEndedError : public std::runtime_error {
public:
    SessionEndedError() : std::runtime_error("The session ended before the request finished") {}
};

}  // namespace varnholm
