/*
 * Holds each user's cards and the open sessions in memory. Add, Remove and SetDefault together
 * keep exactly one default card in any list that is not empty. Nothing here locks, so callers must
 * serialise access.
 */
#include "tools/sandbox/Wallet.h"

#include "tools/sandbox/Accounts.h"

#include <algorithm>

namespace varnholm::sandbox {

nlohmann::json Card::ToJson() const {
    return {
        {"TokenId", tokenId},       {"Pan", pan},
        {"CardName", name},         {"Type", type},
        {"ExpireYear", expireYear}, {"ExpireMonth", expireMonth},
        {"IsDefault", isDefault},
    };
}

// Use the returned pointer only until the user's cards are next added to or removed from.
Card* Wallet::Find(int userId, int tokenId) {
    auto& cards = cards_[userId];
    const auto found = std::find_if(cards.begin(), cards.end(), [&](const Card& c) { return c.tokenId == tokenId; });
    return found == cards.end() ? nullptr : &*found;
}

Card& Wallet::Add(int userId, Card card) {
    auto& cards = cards_[userId];
    card.tokenId = nextTokenId_++;
    // Overwrites whatever the caller set, and must be read before the insertion: the first card
    // becomes the default.
    card.isDefault = cards.empty();
    cards.push_back(std::move(card));
    return cards.back();
}

bool Wallet::Remove(int userId, int tokenId) {
    auto& cards = cards_[userId];
    const auto found = std::find_if(cards.begin(), cards.end(), [&](const Card& c) { return c.tokenId == tokenId; });
    if (found == cards.end()) {
        return false;
    }
    // Read before erasing, which invalidates found. Removing default card 1 from 1, 2, 3 makes
    // card 2 the default.
    const bool wasDefault = found->isDefault;
    cards.erase(found);
    if (wasDefault && !cards.empty()) {
        cards.front().isDefault = true;
    }
    return true;
}

bool Wallet::SetDefault(int userId, int tokenId) {
    // Without this test an unknown id would clear the default flag on every card.
    if (!Find(userId, tokenId)) {
        return false;
    }
    for (Card& card : cards_[userId]) {
        card.isDefault = card.tokenId == tokenId;
    }
    return true;
}

std::string Wallet::OpenSession(int userId) {
    const std::string session = NewToken();
    sessions_[session] = userId;
    return session;
}

// A session can be closed once; a second call with the same string returns nothing.
std::optional<int> Wallet::CloseSession(const std::string& session) {
    const auto found = sessions_.find(session);
    if (found == sessions_.end()) {
        return std::nullopt;
    }
    const int userId = found->second;
    sessions_.erase(found);
    return userId;
}

std::optional<int> Wallet::SessionOwner(const std::string& session) const {
    const auto found = sessions_.find(session);
    return found == sessions_.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace varnholm::sandbox
