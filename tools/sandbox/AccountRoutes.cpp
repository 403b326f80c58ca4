/*
 * Registers the sandbox's account endpoints, from sign-up and login to profile, passwords and
 * one-time tokens. A handler that takes a JSON body first holds it against its schema, then checks
 * single fields, and only then touches the account store. Requests that break the contract go
 * through call.Reject, while most mistakes a traveller can make get a message in the call's
 * language. Register, Login and LoginRefresh all end by issuing tokens, and the routes with the
 * Bearer rule rely on it to have set the call's user id.
 */
#include "tools/sandbox/Backend.h"
#include "tools/sandbox/BodySchema.h"
#include "tools/sandbox/Json.h"
#include "tools/sandbox/Router.h"
#include "tools/sandbox/Routes.h"

#include <QRegularExpression>
#include <QString>

namespace varnholm::sandbox {
namespace {

// The backend's password rule, looser than both of the app's: eight characters or more, with a
// letter and something that is not a letter.
bool IsStrongPassword(const std::string& password) {
    // Converted first so that the length counts UTF-16 units and not UTF-8 bytes: "ä" is one, not
    // two. Letters of any script count as letters. "salasana1" passes, "salasana" lacks a
    // non-letter and "12345678" lacks a letter.
    const QString text = QString::fromStdString(password);
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    static const QRegularExpression other(QStringLiteral("[^\\p{L}]"));
    return text.size() >= 8 && text.contains(letter) && text.contains(other);
}

bool IsEmail(const std::string& email) {
    static const QRegularExpression pattern(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
    return pattern.match(QString::fromStdString(email)).hasMatch();
}

std::optional<Reply> Check(Call& call, const Schema& schema, const char* model) {
    // Only the first problem is reported, with the model's name in front. An empty result means
    // that the body fits; otherwise the caller must return the reply it gets.
    const auto problems = CheckBody(call.json, schema);
    if (!problems.empty()) {
        return call.Reject(400, std::string(model) + ": " + problems.front());
    }
    return std::nullopt;
}

// A client id and app version come with every login and refresh; the backend refuses blanks.
std::optional<Reply> CheckClient(Call& call) {
    // A field that is absent is treated like an empty one.
    if (TextOf(call.json, "ClientId").value_or("").empty() || TextOf(call.json, "AppVersion").value_or("").empty()) {
        return call.Reject(400, "ClientId and AppVersion must be filled");
    }
    return std::nullopt;
}

// One answer for every failed login, so it does not say whether the address or the password was
// wrong. It has the shape of an OAuth error, as a refused refresh does, and not that of
// Reply::Error.
Reply LoginFailed(bool finnish) {
    return Reply::Json({{"error", "invalid_grant"},
                        {"error_description", Pick(finnish, "The e-mail address or password is incorrect.",
                                                   "Sähköpostiosoite tai salasana on väärin.")}},
                       400);
}

}  // namespace

// Sign-up, login, token refresh, the profile and passwords, and the anonymous installation.
void AddAccountRoutes(Router& router, Backend& backend) {
    // The handlers keep a reference to the backend, so it must outlive the router.
    router.Add(Port::Secure, "POST", "account/Register", HeaderRule::Standard, BodyRule::Json, [&backend](Call& call) {
        if (auto refused = Check(call, schemas::RegisterUserRequest, "RegisterUserRequest")) {
            return *refused;
        }
        // Absent fields become empty text, which the two checks below turn down.
        const std::string email = TextOf(call.json, "Email").value_or("");
        const std::string password = TextOf(call.json, "Password").value_or("");
        if (!IsEmail(email)) {
            return Reply::Error(
                400, Pick(call.Finnish(), "The e-mail address is not valid.", "Sähköpostiosoite ei kelpaa."));
        }
        if (!IsStrongPassword(password)) {
            return Reply::Error(
                400, Pick(call.Finnish(), "The password needs 8 characters, a letter and a number or symbol.",
                          "Salasanassa on oltava 8 merkkiä, kirjain ja numero tai erikoismerkki."));
        }
        Account account;
        account.firstNames = TextOf(call.json, "FirstNames").value_or("");
        account.lastName = TextOf(call.json, "LastName").value_or("");
        account.email = email;
        account.phoneNumber = TextOf(call.json, "PhoneNumber").value_or("");
        account.licensePlate = TextOf(call.json, "VehicleLicensePlateNumber").value_or("");
        // The password travels beside the account and is not one of the fields filled in here. The
        // account is moved away and must not be read after this line. No id means that the e-mail
        // is taken.
        const auto id = backend.accounts.Register(std::move(account), password);
        if (!id) {
            return Reply::Error(409, Pick(call.Finnish(), "An account with this e-mail already exists.",
                                          "Tällä sähköpostiosoitteella on jo tili."));
        }
        // A new account is signed in at once; the app needs no separate login call.
        return Reply::Json(backend.accounts.IssueTokens(*id, call.now));
    });

    router.Add(Port::Secure, "POST", "account/Login", HeaderRule::Standard, BodyRule::Json, [&backend](Call& call) {
        if (auto refused = Check(call, schemas::LoginUserRequest, "LoginUserRequest")) {
            return *refused;
        }
        if (auto refused = CheckClient(call)) {
            return *refused;
        }
        const auto id = backend.accounts.Authenticate(TextOf(call.json, "Email").value_or(""),
                                                      TextOf(call.json, "Password").value_or(""));
        if (!id) {
            return LoginFailed(call.Finnish());
        }
        return Reply::Json(backend.accounts.IssueTokens(*id, call.now));
    });

    router.Add(
        Port::Secure, "POST", "account/LoginRefresh", HeaderRule::Standard, BodyRule::Json, [&backend](Call& call) {
            if (auto refused = Check(call, schemas::LoginRefreshRequest, "LoginRefreshRequest")) {
                return *refused;
            }
            // Stands before the token is spent, so a request refused for a blank ClientId does not
            // use up its refresh token.
            if (auto refused = CheckClient(call)) {
                return *refused;
            }
            const auto id =
                backend.accounts.SpendRefreshToken(TextOf(call.json, "RefreshToken").value_or(""), call.now);
            if (!id) {
                return Reply::Json(
                    {{"error", "invalid_grant"}, {"error_description", "The refresh token is invalid or used up."}},
                    400);
            }
            // The reply carries newly issued tokens for the same account, in place of the one just
            // spent.
            return Reply::Json(backend.accounts.IssueTokens(*id, call.now));
        });

    router.Add(Port::Secure, "GET", "account/Get", HeaderRule::Bearer, BodyRule::Empty,
               [&backend](Call& call) { return Reply::Json(backend.accounts.Find(*call.userId)->ToJson()); });

    router.Add(Port::Secure, "PUT", "account/Put", HeaderRule::Bearer, BodyRule::Json, [&backend](Call& call) {
        if (auto refused = Check(call, schemas::UpdateUserAccountRequest, "UpdateUserAccountRequest")) {
            return *refused;
        }
        // This is a reference into the store, so the assignments below take effect at once and
        // there is no save step. All the checks therefore come before the first assignment: a
        // refused update leaves the account untouched.
        Account& account = *backend.accounts.Find(*call.userId);
        const auto userId = IntOf(call.json, "UserId");
        // An absent UserId or 0 stands for the caller's own account. For account 7, a body with 0
        // or 7 goes on and one with 8 gets a 403.
        if (userId && *userId != 0 && *userId != account.userId) {
            return call.Reject(403, "UserId names another account");
        }
        // The e-mail alone keeps its old value when the body leaves it out.
        const std::string email = TextOf(call.json, "Email").value_or(account.email);
        if (!IsEmail(email)) {
            return Reply::Error(
                400, Pick(call.Finnish(), "The e-mail address is not valid.", "Sähköpostiosoite ei kelpaa."));
        }
        const auto owner = backend.accounts.FindByEmail(email);
        // Finding the caller's own account is no conflict, so a profile can be sent back with its
        // e-mail unchanged.
        if (owner && *owner != account.userId) {
            return Reply::Error(409, Pick(call.Finnish(), "An account with this e-mail already exists.",
                                          "Tällä sähköpostiosoitteella on jo tili."));
        }
        // These fields are replaced, not merged: a body without PhoneNumber clears the stored
        // number, so the app has to send the whole profile each time.
        account.firstNames = TextOf(call.json, "FirstNames").value_or("");
        account.lastName = TextOf(call.json, "LastName").value_or("");
        account.email = email;
        account.phoneNumber = TextOf(call.json, "PhoneNumber").value_or("");
        account.licensePlate = TextOf(call.json, "VehicleLicensePlateNumber").value_or("");
        return Reply::Empty();
    });

    router.Add(
        Port::Secure, "POST", "account/ChangePassword", HeaderRule::Bearer, BodyRule::Json, [&backend](Call& call) {
            if (auto refused = Check(call, schemas::ChangePasswordRequest, "ChangePasswordRequest")) {
                return *refused;
            }
            // The current password is tested before the new one is judged, so a caller who does
            // not know it learns nothing about the new one.
            if (!backend.accounts.CheckPassword(*call.userId, TextOf(call.json, "OldPassword").value_or(""))) {
                return Reply::Error(
                    400, Pick(call.Finnish(), "The current password is incorrect.", "Nykyinen salasana on väärin."));
            }
            const std::string next = TextOf(call.json, "NewPassword").value_or("");
            if (!IsStrongPassword(next)) {
                return Reply::Error(
                    400, Pick(call.Finnish(), "The password needs 8 characters, a letter and a number or symbol.",
                              "Salasanassa on oltava 8 merkkiä, kirjain ja numero tai erikoismerkki."));
            }
            // Only the password is set; the reply is empty and brings no new tokens.
            backend.accounts.SetPassword(*call.userId, next);
            return Reply::Empty();
        });

    // Answers alike for known and unknown addresses, so that it tells nobody who has an account.
    router.Add(Port::Secure, "POST", "account/ForgotPassword", HeaderRule::Standard, BodyRule::Json, [](Call& call) {
        if (auto refused = Check(call, schemas::ForgotPasswordRequest, "ForgotPasswordRequest")) {
            return *refused;
        }
        // The reset form sends whatever the traveller typed, nothing at all included: a backend
        // turns an empty address down, but that is the traveller's slip, not the app's.
        if (TextOf(call.json, "username").value_or("").empty()) {
            return Reply::Json({{"Message", "The e-mail address is missing."}}, 400);
        }
        // Nothing is looked up, sent or stored: this handler does not even capture the backend.
        return Reply::Empty();
    });

    router.Add(Port::Secure, "POST", "account/UpdateAnonymousUser", HeaderRule::Standard, BodyRule::Json,
               [&backend](Call& call) {
                   if (auto refused = Check(call, schemas::UpdateAnonymousUserRequest, "UpdateAnonymousUserRequest")) {
                       return *refused;
                   }
                   // Called for its effect on the store alone; the result is dropped. An absent
                   // device token is passed on as empty text.
                   backend.accounts.DeviceFlights(TextOf(call.json, "UniqueDeviceToken").value_or(""));
                   return Reply::Empty();
               });

    router.Add(Port::Secure, "POST", "account/GenerateOneTimePasswordToken", HeaderRule::Bearer, BodyRule::Empty,
               [&backend](Call& call) {
                   // The token is issued for the signed-in user at the time of the call; the
                   // request itself has no body to read.
                   return Reply::Json({{"Token", backend.accounts.IssueOneTimeToken(*call.userId, call.now)}});
               });
}

}  // namespace varnholm::sandbox
