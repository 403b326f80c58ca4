#pragma once

#include "account/cart/ShoppingCartShopProduct.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "services/models/CheckoutModels.h"
#include "services/models/IShoppingCartProduct.h"
#include "services/models/ProductModels.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

namespace varnholm {

class AnalyticsManager;
class Service;

/// The app's one cart, held in memory only: store products or the parking flow's order items,
/// one kind at a time. The unit count and the totals are reactive; the totals follow the count.
/// Main thread only.
class ShoppingCart {
public:
    /// `analytics` may be null (nothing is reported then).
    explicit ShoppingCart(std::shared_ptr<AnalyticsManager> analytics = nullptr);
    ShoppingCart(const ShoppingCart&) = delete;
    ShoppingCart& operator=(const ShoppingCart&) = delete;

    /// The running app's cart, made on first use.
    static std::shared_ptr<ShoppingCart> Instance();

    /// The store page whose products are being added.
    std::shared_ptr<Service> CurrentService;
    std::shared_ptr<varnholm::MembershipInformation> MembershipInformation;
    /// The lounge visit window, UTC.
    rx::ReactiveProperty<QDateTime> StartTime;
    rx::ReactiveProperty<QDateTime> EndTime;
    rx::ReactiveProperty<int> ProductCount{0};
    rx::ReactiveProperty<Cents> TotalPrice{0};
    Cents TotalVAT = 0;
    Cents TotalWithoutVAT = 0;

    /// The items in the order they were added; the cart hands out the very objects it holds.
    const std::vector<std::shared_ptr<IShoppingCartProduct>>& Products() const { return products_; }

    /// The kind of the first item; Unknown when empty.
    ShoppingCartType Type() const;
    bool IsEmpty() const { return ProductCount.Value() == 0; }
    QString TotalPriceString() const;
    QString TotalVATString() const;
    QString TotalPriceWithoutVATString() const;

    /// Whether `quantity` more units stay within the product's maximum.
    bool CanAddProduct(const IProductBase& product, int quantity) const;
    /// Adds units of a store product; throws std::logic_error when the cart holds another kind.
    void AddProduct(const std::shared_ptr<IProductBase>& product, int quantity);
    /// Adds an order item, which counts as one unit; throws std::logic_error on another kind.
    void AddProduct(const std::shared_ptr<IShoppingCartProduct>& item, int quantity);
    /// Takes up to `quantity` units of a store product out.
    void RemoveProduct(const IProductBase& product, int quantity);
    /// Takes out the very item given; false when the cart does not hold it.
    bool RemoveShoppingProduct(const std::shared_ptr<IShoppingCartProduct>& item);
    /// Puts the parking reservation first.
    void Sort();
    void ClearProducts();
    /// Forgets the store and the membership number, then empties the cart.
    void Clear();

private:
    ShoppingCartShopProduct* FindLine(int productId) const;
    void RecomputeTotals();

    std::shared_ptr<AnalyticsManager> analytics_;
    std::vector<std::shared_ptr<IShoppingCartProduct>> products_;
    rx::Disposable countSubscription_;
};

}  // namespace varnholm
