#pragma once

#include <QDate>
#include <QDateTime>

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace varnholm::sandbox {

/// The kinds of store the backend sells through.
enum class StoreKind { ClickAndCollect, ToGo, Lounge };

/// The shops, cafés and lounges of the airport with their products, the services directory and the
/// time-limited offers, written in the language of the call and with hours relative to its clock.
class Catalogue {
public:
    /// Places still bookable in a lounge on a day, kept by the order book.
    using LoungePlaces = std::function<int(const std::string& storeId, const QDate& day)>;

    /// `pictures` is the base address of the pictures ("http://127.0.0.1:PORT/pictures/").
    Catalogue(std::string pictures, LoungePlaces places);

    nlohmann::json Stores(StoreKind kind, const QDateTime& now, bool finnish) const;
    std::optional<nlohmann::json> Store(StoreKind kind, const std::string& storeId, const QDateTime& now,
                                        bool finnish) const;
    /// The products of a store, or nothing for an unknown store of that kind.
    std::optional<nlohmann::json> Products(StoreKind kind, const std::string& storeId, bool finnish) const;
    /// One product by id, in the form it travels inside orders.
    std::optional<nlohmann::json> Product(int productId, bool finnish) const;

    nlohmann::json Services(const QDateTime& now, bool finnish) const;
    std::optional<nlohmann::json> ServicesOfCategory(const std::string& categoryId, const QDateTime& now,
                                                     bool finnish) const;
    nlohmann::json Categories(bool finnish) const;
    std::optional<nlohmann::json> Offer(const std::string& id, bool finnish) const;
    /// Tells the texts of an order's catalogue products in the language of the call, as a backend
    /// that keeps an order's product ids and names them from its catalogue would.
    void TellOrder(nlohmann::json& order, bool finnish) const;

    /// Every lounge's id, for the order book's capacity.
    static std::vector<std::string> LoungeIds();
    /// The guests a lounge takes on one day.
    static int LoungeCapacity(const std::string& storeId, const QDate& day);

private:
    std::string Picture(const std::string& name) const { return pictures_ + name + ".png"; }

    std::string pictures_;
    LoungePlaces places_;
};

}  // namespace varnholm::sandbox
