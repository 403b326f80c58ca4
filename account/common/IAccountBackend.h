#pragma once

#include "platform/net/HttpResponse.h"
#include "platform/rx/Observable.h"
#include "services/backend/AccountModels.h"
#include "services/models/Order.h"

#include <memory>

namespace varnholm {

/// The backend calls of the account screens. Each returns a cold observable that answers on the
/// main thread; a raw reply arrives whatever its status, and only failures below HTTP are errors.
class IAccountBackend {
public:
    virtual ~IAccountBackend() = default;

    virtual rx::Observable<std::shared_ptr<LoginUserResponse>> LoginUser(const LoginUserRequest& request) = 0;
    virtual rx::Observable<std::shared_ptr<RegisterUserResponse>> RegisterUser(const RegisterUserRequest& request) = 0;
    virtual rx::Observable<net::HttpResponse> ForgotPassword(const ForgotPasswordRequest& request) = 0;
    virtual rx::Observable<net::HttpResponse> ChangePassword(const QString& userAccessToken,
                                                             const ChangePasswordRequest& request) = 0;
    virtual rx::Observable<net::HttpResponse> UpdateUserAccount(const QString& userAccessToken,
                                                                const UpdateUserAccountRequest& request) = 0;
    virtual rx::Observable<std::shared_ptr<Order>> AddPromocode(const QString& userAccessToken,
                                                                const QString& promocode) = 0;
    virtual rx::Observable<std::shared_ptr<PasswordToken>> GetOneTimePasswordToken(const QString& userAccessToken) = 0;

    /// Whether a raw reply counts as success: a status from 200 to 299, or 304.
    static bool IsSuccessful(const net::HttpResponse& response) {
        const int status = response.statusCode;
        return (status >= 200 && status <= 299) || status == 304;
    }
};

}  // namespace varnholm
