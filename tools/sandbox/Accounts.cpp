/*
 * Keeps accounts and their tokens in memory, with each token a random string mapped to a user
 * number and an expiry time. A login goes from e-mail to user number to password hash, and the
 * number that comes out is what the token-issuing methods take. Callers pass in the current time,
 * so expiry follows their clock, and a token is already refused at the exact instant it expires.
 * The class does no locking of its own and relies on its caller to run one call at a time, as
 * Backend's mutex does.
 */
#include "tools/sandbox/Accounts.h"

#include <QCryptographicHash>
#include <QString>
#include <QUuid>

namespace varnholm::sandbox {
namespace {

constexpr int kRefreshLifetimeDays = 30;

std::string Lower(const std::string& text) {
    return QString::fromStdString(text).toLower().toStdString();
}

}  // namespace

std::string NewToken() {
    return QUuid::createUuid().toString(QUuid::Id128).toLower().toStdString();
}

// Leaves out passwordHash and followedFlights, so neither reaches a reply built from this object.
nlohmann::json Account::ToJson() const {
    return {
        {"UserId", userId}, {"FirstNames", firstNames},   {"LastName", lastName},
        {"Email", email},   {"PhoneNumber", phoneNumber}, {"VehicleLicensePlateNumber", licensePlate},
    };
}

Accounts::Accounts() = default;

// User 1001 with password "abc" hashes the text "1001:abc", so two users with the same password
// get different hashes. A stored hash is only good for the number it was made with.
std::string Accounts::Hash(const std::string& password, int userId) {
    // Salted with the user number: the sandbox keeps no password in the clear either.
    const QByteArray salted = QByteArray::number(userId) + ':' + QByteArray::fromStdString(password);
    return QCryptographicHash::hash(salted, QCryptographicHash::Sha256).toHex().toStdString();
}

std::optional<int> Accounts::Register(Account account, const std::string& password) {
    if (FindByEmail(account.email)) {
        return std::nullopt;
    }
    // The number replaces whatever the caller put in userId and must be set before hashing,
    // because it is the salt. A refused registration uses up no number.
    account.userId = nextUserId_++;
    account.passwordHash = Hash(password, account.userId);
    // Copied out first, since the account is moved into the map on the next line.
    const int id = account.userId;
    accounts_.emplace(id, std::move(account));
    return id;
}

std::optional<int> Accounts::FindByEmail(const std::string& email) const {
    const std::string wanted = Lower(email);
    for (const auto& [id, account] : accounts_) {
        // Both sides are lowered, so Register also refuses an address that differs from a stored
        // one only in case.
        if (Lower(account.email) == wanted) {
            return id;
        }
    }
    return std::nullopt;
}

std::optional<int> Accounts::Authenticate(const std::string& email, const std::string& password) const {
    const auto id = FindByEmail(email);
    if (!id || !CheckPassword(*id, password)) {
        return std::nullopt;
    }
    return id;
}

Account* Accounts::Find(int userId) {
    const auto found = accounts_.find(userId);
    return found == accounts_.end() ? nullptr : &found->second;
}

bool Accounts::CheckPassword(int userId, const std::string& password) const {
    const auto found = accounts_.find(userId);
    return found != accounts_.end() && found->second.passwordHash == Hash(password, userId);
}

void Accounts::SetPassword(int userId, const std::string& password) {
    if (Account* account = Find(userId)) {
        account->passwordHash = Hash(password, userId);
    }
}

nlohmann::json Accounts::IssueTokens(int userId, const QDateTime& now) {
    const std::string access = NewToken();
    const std::string refresh = NewToken();
    // The lifetime is read at issue, so SetAccessLifetime affects later tokens only. Tokens issued
    // earlier to the same user stay in place.
    accessTokens_[access] = {userId, now.addSecs(accessLifetime_.count())};
    refreshTokens_[refresh] = {userId, now.addDays(kRefreshLifetimeDays)};
    return {
        {"access_token", access},
        {"refresh_token", refresh},
        {"token_type", "bearer"},
        {"expires_in", accessLifetime_.count()},
    };
}

std::optional<int> Accounts::CheckAccess(const std::string& token, const QDateTime& now) const {
    const auto found = accessTokens_.find(token);
    if (found == accessTokens_.end() || found->second.expires <= now) {
        return std::nullopt;
    }
    return found->second.userId;
}

std::optional<int> Accounts::SpendRefreshToken(const std::string& token, const QDateTime& now) {
    const auto found = refreshTokens_.find(token);
    if (found == refreshTokens_.end()) {
        return std::nullopt;
    }
    // Copied because erasing invalidates the iterator. The token is erased before its expiry is
    // looked at, so an expired one is gone after the first try too.
    const Grant grant = found->second;
    refreshTokens_.erase(found);
    if (grant.expires <= now) {
        return std::nullopt;
    }
    return grant.userId;
}

std::string Accounts::IssueOneTimeToken(int userId, const QDateTime& now) {
    const std::string token = NewToken();
    oneTimeTokens_[token] = {userId, now.addSecs(5 * 60)};
    return token;
}

std::optional<int> Accounts::SpendOneTimeToken(const std::string& token, const QDateTime& now) {
    const auto found = oneTimeTokens_.find(token);
    if (found == oneTimeTokens_.end()) {
        return std::nullopt;
    }
    const Grant grant = found->second;
    oneTimeTokens_.erase(found);
    return grant.expires > now ? std::optional(grant.userId) : std::nullopt;
}

void Accounts::ExpireAccessTokens(const QDateTime& now) {
    for (auto& [token, grant] : accessTokens_) {
        // A token that ended earlier keeps its earlier time; the others end at now, which
        // CheckAccess already refuses.
        grant.expires = std::min(grant.expires, now);
    }
}

}  // namespace varnholm::sandbox
