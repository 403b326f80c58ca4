/*
 * Turns a reply's token lifetime into a server-clock expiry and tests against it: with expiry at
 * 12:00:00, 11:59:49 still passes and 11:59:50 does not.
 */
#include "services/session/UserAccessData.h"

namespace varnholm {

UserAccessData::UserAccessData(const LoginUserResponse& reply, const QDateTime& serverUtcNow)
    : LoginUserResponse(reply), _expireDateTime(serverUtcNow.addSecs(reply.expiresIn)) {}

bool UserAccessData::AccessTokenIsValid(const QDateTime& serverUtcNow) const {
    // A default-built record has no valid expiry and fails here.
    return _expireDateTime.isValid() &&
           serverUtcNow < _expireDateTime.addSecs(-std::chrono::seconds(ExpireTimeThreshold).count());
}

}  // namespace varnholm
