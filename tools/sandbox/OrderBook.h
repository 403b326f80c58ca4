#pragma once

#include <QDate>
#include <QDateTime>

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace varnholm::sandbox {

struct Account;

/// The backend's order numbers, as they travel in "OrderStatus".
namespace status {
constexpr int Created = 1;
constexpr int PaymentCompleted = 4;
constexpr int Voucher = 14;
constexpr int VoucherCompleted = 15;
}  // namespace status

/// The head of an order as the backend writes it (owner, status, times and totals) with every part
/// ("ParkingOrder" and the others) null; the caller fills in its part.
nlohmann::json OrderHead(const Account& owner, int paymentTokenId, int status, const QDateTime& created,
                         const QDateTime& sort, const QDateTime& validUntil, int total, int vat);
/// The part of a free premium lane voucher for `owner` alone, valid from `from` to `to`.
nlohmann::json FreePremiumLane(const Account& owner, const QDateTime& from, const QDateTime& to);

/// Every order with its owner and status, the lounge places booked per day and the promo codes.
/// A to-go voucher moves on by the clock as it is read: valid, then expired, or activated, then
/// redeemed once its activation time has run out.
class OrderBook {
public:
    /// A new order made from a checkout request, in status CREATED.
    nlohmann::json Create(const Account& owner, const nlohmann::json& request, const QDateTime& now);
    /// Stores an order as it is (for the demo account's history); returns its id.
    int Insert(int userId, nlohmann::json order);

    /// The order as the backend gives it now, if it is the account's.
    std::optional<nlohmann::json> Get(int userId, int orderId, const QDateTime& now);
    /// The account's orders, newest first.
    nlohmann::json All(int userId, const QDateTime& now);
    /// The stored order, for changes by the routes; nothing when it is not the account's.
    nlohmann::json* Find(int userId, int orderId);
    int NextId() const { return nextId_; }

    /// Places booked in a lounge on a day.
    int Booked(const std::string& storeId, const QDate& day) const;
    void Book(const std::string& storeId, const QDate& day, int guests);

    /// What a promo code gives, or why it gives nothing.
    enum class Promo { Unknown, Used, Granted };
    /// Spends a promo code for an account; the voucher order it yields on success.
    Promo SpendPromocode(const Account& owner, const std::string& code, const QDateTime& now, nlohmann::json& order);

private:
    struct Entry {
        int userId;
        nlohmann::json order;
    };

    static void AgeVoucher(nlohmann::json& order, const QDateTime& now);
    std::string NextReference();

    std::map<int, Entry> orders_;
    std::map<std::pair<std::string, QDate>, int> booked_;
    std::set<std::pair<std::string, int>> spentCodes_;  // code and account
    int nextId_ = 52001;
};

}  // namespace varnholm::sandbox
