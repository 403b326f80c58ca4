#pragma once

#include <QDateTime>

#include <nlohmann/json.hpp>

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace varnholm::sandbox {

/// One traveller's account at the backend.
struct Account {
    int userId = 0;
    std::string firstNames;
    std::string lastName;
    std::string email;
    std::string phoneNumber;
    std::string licensePlate;
    std::string passwordHash;
    std::set<std::string> followedFlights;

    /// The profile as "account/Get" answers it.
    nlohmann::json ToJson() const;
};

/// Accounts, their passwords, and the tokens handed out for them. Access tokens expire by the
/// sandbox clock; a refresh token is used up by the refresh that spends it.
class Accounts {
public:
    Accounts();

    /// Creates an account; nothing when the e-mail is taken.
    std::optional<int> Register(Account account, const std::string& password);
    /// The account whose e-mail and password match, compared without regard to the e-mail's case.
    std::optional<int> Authenticate(const std::string& email, const std::string& password) const;
    std::optional<int> FindByEmail(const std::string& email) const;
    Account* Find(int userId);

    bool CheckPassword(int userId, const std::string& password) const;
    void SetPassword(int userId, const std::string& password);

    /// A new access and refresh token for the account, as the token reply of login.
    nlohmann::json IssueTokens(int userId, const QDateTime& now);
    /// The account of a valid access token.
    std::optional<int> CheckAccess(const std::string& token, const QDateTime& now) const;
    /// Spends a refresh token; the account it belonged to, if it was valid.
    std::optional<int> SpendRefreshToken(const std::string& token, const QDateTime& now);
    /// A one-time token that signs the account in on the operator's web pages for five minutes.
    std::string IssueOneTimeToken(int userId, const QDateTime& now);
    /// Spends a one-time token; the account it signs in, if it was valid.
    std::optional<int> SpendOneTimeToken(const std::string& token, const QDateTime& now);
    /// Ends every access token now (refresh tokens stay good).
    void ExpireAccessTokens(const QDateTime& now);
    void SetAccessLifetime(std::chrono::seconds lifetime) { accessLifetime_ = lifetime; }
    std::chrono::seconds AccessLifetime() const { return accessLifetime_; }

    /// The flights a device follows without an account, by its identifier.
    std::set<std::string>& DeviceFlights(const std::string& deviceId) { return deviceFlights_[deviceId]; }

private:
    struct Grant {
        int userId;
        QDateTime expires;
    };

    static std::string Hash(const std::string& password, int userId);

    std::map<int, Account> accounts_;
    std::map<std::string, Grant> accessTokens_;
    std::map<std::string, Grant> refreshTokens_;
    std::map<std::string, Grant> oneTimeTokens_;
    std::map<std::string, std::set<std::string>> deviceFlights_;
    std::chrono::seconds accessLifetime_{3600};
    int nextUserId_ = 1001;
};

/// A new random token of 32 hexadecimal digits.
std::string NewToken();

}  // namespace varnholm::sandbox
