#pragma once

#include "tools/sandbox/Accounts.h"
#include "tools/sandbox/Catalogue.h"
#include "tools/sandbox/FlightBoard.h"
#include "tools/sandbox/OrderBook.h"
#include "tools/sandbox/SandboxClock.h"
#include "tools/sandbox/Wallet.h"

#include <algorithm>
#include <mutex>
#include <string>

namespace varnholm::sandbox {

class Authority;
class PushHub;

/// Everything the stand-in backend remembers, guarded by one mutex that the router holds while a
/// handler runs. Handlers reach it through the route functions that captured it.
struct Backend {
    Backend(SandboxClock& clock, Authority& authority, PushHub& push, std::string secureBase, std::string plainBase)
        : clock(clock),
          authority(authority),
          push(push),
          // Pictures go out over the plain loopback port: the app fetches them as any web picture, with the
          // platform's own trust, which knows nothing of the sandbox's authority.
          catalogue(plainBase + "pictures/",
                    [this](const std::string& storeId, const QDate& day) {
                        return std::max(0, Catalogue::LoungeCapacity(storeId, day) - orders.Booked(storeId, day));
                    }),
          secureBase(std::move(secureBase)),
          plainBase(std::move(plainBase)) {}

    std::mutex mutex;
    SandboxClock& clock;
    Authority& authority;
    PushHub& push;
    Accounts accounts;
    FlightBoard flights;
    Wallet wallet;
    OrderBook orders;
    Catalogue catalogue;
    /// What "parking/maintenance" answers: booking parking in the app is switched off.
    bool parkingMaintenance = false;
    /// Which news posts the crisis-news list carries: road works (traffic) and a storm warning (crisis).
    bool trafficNews = true;
    bool crisisNews = false;
    std::string secureBase;  // "https://localhost:PORT/"
    std::string plainBase;   // "http://127.0.0.1:PORT/"
};

}  // namespace varnholm::sandbox
