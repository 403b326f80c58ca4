/*
 * Lets account tests play the backend and the login session by hand. A backend method records its
 * request and token in a FakeCall and returns the observable of a pending subject; the test then
 * settles that subject with Answer, Fail or End, and the screen under test reacts. The session
 * fake replies from plain public fields that a test sets beforehand. AccountFixture ties both to
 * an AccountContext whose callbacks write into the fixture's own records, so a test acts on a
 * screen and then reads those records.
 */
#pragma once

#include "account/common/AccountContext.h"
#include "platform/rx/Subject.h"
#include "platform/time/Clock.h"
#include "tests/ui/support/ControlKitFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace varnholm::test {

/// One backend call whose reply the test gives by hand; every request is kept.
template <class Request, class Reply>
struct FakeCall {
    // Grows in step with tokens, so requests[i] was sent with tokens[i]. Calls that carry no token
    // leave an empty string there.
    std::vector<Request> requests;
    std::vector<QString> tokens;

    // The request is recorded when the method is called, whether or not the result is subscribed
    // to. Calls made before the next answer share the same pending subject.
    rx::Observable<Reply> Call(const Request& request, const QString& token = {}) {
        requests.push_back(request);
        tokens.push_back(token);
        return pending_->AsObservable();
    }
    void Answer(const Reply& reply) {
        // The new subject goes in before the reply is delivered. A subscriber that calls again
        // from its handler then waits on the new subject, which the OnCompleted below does not
        // end. The local pointer keeps the old subject alive through both notifications.
        const auto pending = std::exchange(pending_, std::make_shared<rx::Subject<Reply>>());
        pending->OnNext(reply);
        pending->OnCompleted();
    }
    // Swaps first, as Answer does; the temporary that std::exchange returns owns the old subject
    // until OnError is done.
    void Fail(std::exception_ptr error = std::make_exception_ptr(std::runtime_error("connection refused"))) {
        std::exchange(pending_, std::make_shared<rx::Subject<Reply>>())->OnError(error);
    }
    /// Ends the call without a reply.
    void End() { std::exchange(pending_, std::make_shared<rx::Subject<Reply>>())->OnCompleted(); }
    // Looks at the current subject only. After Answer, Fail or End it reads false until a later
    // call is subscribed to.
    bool IsWaiting() const { return pending_->HasObservers(); }

private:
    // Never null, so a test may answer before anything was called. Such a reply reaches no later
    // call, since the swap has already put a new subject in place.
    std::shared_ptr<rx::Subject<Reply>> pending_ = std::make_shared<rx::Subject<Reply>>();
};

// Sets the status code alone; the other fields keep their defaults.
inline net::HttpResponse Status(int code) {
    net::HttpResponse response;
    response.statusCode = code;
    return response;
}

// Gives each interface method its own FakeCall, so answering one kind of call leaves the others
// waiting. Where a method takes a token, the token is recorded beside the request and not inside
// it.
class FakeAccountBackend final : public IAccountBackend {
public:
    FakeCall<LoginUserRequest, std::shared_ptr<LoginUserResponse>> login;
    FakeCall<RegisterUserRequest, std::shared_ptr<RegisterUserResponse>> registration;
    FakeCall<ForgotPasswordRequest, net::HttpResponse> forgotPassword;
    FakeCall<ChangePasswordRequest, net::HttpResponse> changePassword;
    FakeCall<UpdateUserAccountRequest, net::HttpResponse> updateAccount;
    FakeCall<QString, std::shared_ptr<Order>> promocode;
    FakeCall<QString, std::shared_ptr<PasswordToken>> oneTimeToken;

    rx::Observable<std::shared_ptr<LoginUserResponse>> LoginUser(const LoginUserRequest& r) override {
        return login.Call(r);
    }
    rx::Observable<std::shared_ptr<RegisterUserResponse>> RegisterUser(const RegisterUserRequest& r) override {
        return registration.Call(r);
    }
    rx::Observable<net::HttpResponse> ForgotPassword(const ForgotPasswordRequest& r) override {
        return forgotPassword.Call(r);
    }
    rx::Observable<net::HttpResponse> ChangePassword(const QString& token, const ChangePasswordRequest& r) override {
        return changePassword.Call(r, token);
    }
    rx::Observable<net::HttpResponse> UpdateUserAccount(const QString& token,
                                                        const UpdateUserAccountRequest& r) override {
        return updateAccount.Call(r, token);
    }
    rx::Observable<std::shared_ptr<Order>> AddPromocode(const QString& token, const QString& code) override {
        return promocode.Call(code, token);
    }
    rx::Observable<std::shared_ptr<PasswordToken>> GetOneTimePasswordToken(const QString& token) override {
        // The token is this call's whole input, so it is recorded both as the request and as the
        // token.
        return oneTimeToken.Call(token, token);
    }
};

/// A session that is logged in with the access token "access-1" unless told otherwise.
class FakeAccountSession final : public IAccountSession {
public:
    bool loggedIn = true;
    // Refuses the access data while IsLoggedIn still says true, for the case where a session
    // exists but its token cannot be had.
    bool accessFails = false;
    std::shared_ptr<UserProfileData> profile;
    QImage profileImage;
    struct LoginCall {
        QString accessToken;
        bool rememberMe = false;
    };
    std::vector<LoginCall> logins;
    int logouts = 0;

    bool IsLoggedIn() const override { return loggedIn; }
    rx::Observable<std::shared_ptr<UserAccessData>> GetUserAccessData() override {
        // Both flags are read when the method is called. Changing them later does not alter an
        // observable already handed out.
        if (accessFails || !loggedIn) {
            return rx::Observable<std::shared_ptr<UserAccessData>>::Create(
                [](rx::Emitter<std::shared_ptr<UserAccessData>> emitter) {
                    // The failure comes through OnError, so it reaches the caller's error handler
                    // and not a catch block around the call.
                    emitter.OnError(std::make_exception_ptr(std::runtime_error("not logged in")));
                    return rx::Disposable();
                });
        }
        return rx::Observable<std::shared_ptr<UserAccessData>>::Create(
            [](rx::Emitter<std::shared_ptr<UserAccessData>> emitter) {
                auto access = std::make_shared<UserAccessData>();
                // Stays access-1 even after Login with another token; the token of a login is
                // found in logins.
                access->accessToken = QStringLiteral("access-1");
                emitter.OnNext(access);
                emitter.OnCompleted();
                return rx::Disposable();
            });
    }
    // Leaves profile as it was, so a test that needs one after the login sets it itself.
    void Login(const LoginUserResponse& reply, bool rememberMe) override {
        logins.push_back({reply.accessToken, rememberMe});
        loggedIn = true;
    }
    // Drops the profile with the login, but keeps profileImage and the recorded logins.
    void Logout() override {
        ++logouts;
        loggedIn = false;
        profile.reset();
    }
    std::shared_ptr<UserProfileData> Profile() const override { return profile; }
    QImage ProfileImage() const override { return profileImage; }
    QString ClientId() const override { return QStringLiteral("client-7"); }
    QUuid UniqueDeviceToken() const override {
        return QUuid::fromString(QStringLiteral("{6f1e0a52-1d7e-4c55-9d0e-7a4b2c1d9e01}"));
    }
    QString DevicePushToken() const override { return QStringLiteral("push-9"); }
    QString AppVersion() const override { return QStringLiteral("2.4.0"); }
    PushNotificationPlatform Platform() const override { return PushNotificationPlatform::Android; }
};

inline std::shared_ptr<UserProfileData> MakeProfile() {
    auto profile = std::make_shared<UserProfileData>();
    profile->UserId = 42;
    profile->FirstNames = QStringLiteral("Aino Maria");
    profile->LastName = QStringLiteral("Virtanen");
    profile->Email = QStringLiteral("aino@example.com");
    profile->PhoneNumber = QStringLiteral("+358 40 123 4567");
    return profile;
}

// Works for a reply type with these three members. The refresh token is derived from the access
// token, so access-2 comes with refresh-access-2 and a test can tell which reply a stored pair
// came from.
template <class T>
std::shared_ptr<T> TokenReply(const QString& accessToken) {
    auto reply = std::make_shared<T>();
    reply->accessToken = accessToken;
    reply->refreshToken = QStringLiteral("refresh-") + accessToken;
    reply->expiresIn = 3600;
    return reply;
}

/// The account screens' context over the fakes, the app's texts and a test clock, with a record of
/// what the account screens asked of the app. No app runs, so the screens open nothing.
class AccountFixture : public ::testing::Test {
protected:
    // The callbacks capture this fixture, so a context must not call them once the fixture is
    // gone. A second context made here would write into the same records.
    std::shared_ptr<AccountContext> MakeContext() {
        auto context = std::make_shared<AccountContext>(
            clock_, texts_, backend_, session_, [this](SignUpEvent event) { signUpEvents_.push_back(event); },
            [this](const QUrl& url) { opened_.push_back(url); }, [this] { ++receiptsOpened_; },
            [this] { ++cardsOpened_; }, [this](const std::shared_ptr<Order>& order) { vouchers_.push_back(order); },
            [this](int id) { forgotten_.push_back(id); });
        return context;
    }

    ManualClock clock_;
    testing::AppTexts texts_;
    FakeAccountBackend backend_;
    FakeAccountSession session_;
    std::vector<SignUpEvent> signUpEvents_;
    std::vector<QUrl> opened_;
    int receiptsOpened_ = 0;
    int cardsOpened_ = 0;
    std::vector<std::shared_ptr<Order>> vouchers_;
    std::vector<int> forgotten_;
    // Declared last because members are built in order of declaration: MakeContext hands out the
    // clock, texts, backend and session, and the callbacks write into the records above.
    std::shared_ptr<AccountContext> context_ = MakeContext();
};

}  // namespace varnholm::test
