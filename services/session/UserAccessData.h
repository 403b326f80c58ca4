#pragma once

#include "services/backend/AccountModels.h"

#include <QDateTime>

#include <chrono>
#include <memory>

namespace varnholm {

/// The tokens of a login with the server-clock instant at which the access token expires. The
/// tokens are secrets: they go to protected storage and the backend, never to a log or a plain file.
struct UserAccessData : LoginUserResponse {
    static constexpr std::chrono::seconds ExpireTimeThreshold{10};

    QDateTime _expireDateTime;

    UserAccessData() = default;
    /// Copies a token reply; the token expires `expiresIn` seconds after `serverUtcNow`.
    UserAccessData(const LoginUserResponse& reply, const QDateTime& serverUtcNow);

    /// True while `serverUtcNow` is more than 10 s before the expiry.
    bool AccessTokenIsValid(const QDateTime& serverUtcNow) const;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        LoginUserResponse::Fields(v, self);
        v("_expireDateTime", self._expireDateTime);
    }
};

}  // namespace varnholm
