#pragma once

#include "tools/sandbox/Accounts.h"
#include "tools/sandbox/FlightBoard.h"
#include "tools/sandbox/SandboxClock.h"

#include <mutex>
#include <string>

namespace varnholm::sandbox {

class Authority;
class PushHub;

/// Everything the stand-in backend remembers, guarded by one mutex that the router holds while a
/// handler runs. Handlers reach it through the route functions that captured it.
struct Backend {
    std::mutex mutex;
    SandboxClock& clock;
    Authority& authority;
    PushHub& push;
    Accounts accounts;
    FlightBoard flights;
    std::string secureBase;  // "https://127.0.0.1:PORT/"
    std::string plainBase;   // "http://127.0.0.1:PORT/"
    std::string demoEmail;
    std::string demoPassword;
};

}  // namespace varnholm::sandbox
