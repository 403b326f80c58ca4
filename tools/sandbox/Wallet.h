#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace varnholm::sandbox {

/// One stored payment card.
struct Card {
    int tokenId = 0;
    std::string pan;  // masked
    std::string name;
    std::string type;  // "Visa" or "MasterCard"
    std::string expireYear;
    std::string expireMonth;
    bool isDefault = false;
    bool declines = false;  // a test card whose payments are refused

    nlohmann::json ToJson() const;
};

/// The payment cards of every account and the hosted card-form sessions that add new ones.
class Wallet {
public:
    std::vector<Card>& Cards(int userId) { return cards_[userId]; }
    Card* Find(int userId, int tokenId);
    /// Adds a card; the first card of an account becomes its default.
    Card& Add(int userId, Card card);
    /// Removes a card; when it was the default, the next card becomes the default.
    bool Remove(int userId, int tokenId);
    bool SetDefault(int userId, int tokenId);

    /// A new card-form session for the account.
    std::string OpenSession(int userId);
    /// The account of an open session, which ends it.
    std::optional<int> CloseSession(const std::string& session);
    /// The account of an open session, which stays open.
    std::optional<int> SessionOwner(const std::string& session) const;

private:
    std::map<int, std::vector<Card>> cards_;
    std::map<std::string, int> sessions_;
    int nextTokenId_ = 4101;
};

}  // namespace varnholm::sandbox
