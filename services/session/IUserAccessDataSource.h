#pragma once

#include "platform/rx/Observable.h"

#include <memory>

namespace varnholm {

struct UserAccessData;

/// Where authenticated backend calls get their tokens: valid access data, refreshed first when the
/// current tokens have expired by the server clock. Fails when nobody is logged in or the refresh fails.
class IUserAccessDataSource {
public:
    virtual ~IUserAccessDataSource() = default;
    virtual rx::Observable<std::shared_ptr<UserAccessData>> GetUserAccessData() = 0;
};

}  // namespace varnholm
