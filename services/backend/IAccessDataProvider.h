#pragma once

#include "platform/rx/Observable.h"
#include "services/backend/AccountModels.h"

#include <memory>

namespace varnholm {

/// Hands out valid access data for authenticated backend calls; the user session implements it.
class IAccessDataProvider {
public:
    virtual ~IAccessDataProvider() = default;

    /// The current tokens while they are valid by the server clock, otherwise refreshed ones; fails
    /// when nobody is logged in or the refresh fails. Cold: each subscription asks anew.
    virtual rx::Observable<std::shared_ptr<const LoginUserResponse>> GetUserAccessData() = 0;
};

}  // namespace varnholm
