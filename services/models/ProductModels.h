#pragma once

#include "platform/json/JsonField.h"
#include "platform/time/DateTime.h"
#include "services/models/Cents.h"
#include "services/models/ShoppingCartType.h"

#include <QDateTime>
#include <QString>

#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace varnholm {

enum class ProductType { CLICK_AND_COLLECT = 0, PRE_ORDER = 1, LOUNGE = 2, OFFER = 3 };

/// The cart kind of a product kind; offers have none (Unknown).
ShoppingCartType ToShoppingCartType(ProductType type);

struct DiscountDetails {
    int discountId = 0;
    QString discountText;
    std::optional<Cents> originalPrice;
    std::optional<QDateTime> discountStartTime;
    std::optional<QDateTime> discountEndTime;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("discountId", self.discountId);
        v("discountText", self.discountText);
        v("originalPrice", self.originalPrice);
        v("discountStartTime", self.discountStartTime);
        v("discountEndTime", self.discountEndTime);
    }
};

/// What the shop, the cart and the receipts ask of any product, catalogue product or order line.
class IProductBase {
public:
    virtual ~IProductBase() = default;
    virtual int ProductId() const = 0;
    virtual QString ServiceId() const = 0;
    virtual QString StoreId() const = 0;
    virtual std::optional<QString> StoreName() const = 0;
    virtual void SetStoreName(std::optional<QString> storeName) = 0;
    /// "{store} / {name}" when the store name is present, else the name.
    virtual QString FullName() const = 0;
    virtual QString ProductDescription() const = 0;
    virtual QString ProductDetails() const = 0;
    virtual Cents ProductPrice() const = 0;
    /// Nothing for an order line, which never enters the cart.
    virtual std::optional<Cents> ProductVATAmount() const = 0;
    virtual QString ProductImageURL() const = 0;
    virtual QString ProductName() const = 0;
    virtual varnholm::ProductType ProductType() const = 0;
    virtual ShoppingCartType ShoppingCartProductType() const { return ToShoppingCartType(ProductType()); }
    virtual int MaxQuantity() const = 0;
    virtual std::shared_ptr<varnholm::DiscountDetails> DiscountDetails() const = 0;
};

/// The product's identity and its store, which a catalogue product and an order line both carry
/// under the same keys.
class ProductIdentity : public IProductBase {
public:
    QString serviceId;
    QString storeId;
    std::optional<QString> storeName;
    int productId = 0;

    int ProductId() const override { return productId; }
    QString ServiceId() const override { return serviceId; }
    QString StoreId() const override { return storeId; }
    std::optional<QString> StoreName() const override { return storeName; }
    void SetStoreName(std::optional<QString> value) override { storeName = std::move(value); }

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("serviceId", self.serviceId);
        v("storeId", self.storeId);
        v("storeName", self.storeName);
        v("productId", self.productId);
    }
};

/// One component of a product, with its own price and VAT.
struct ProductRow {
    QString name;
    Cents price = 0;
    Cents vatAmount = 0;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("name", self.name);
        v("price", self.price);
        v("vatAmount", self.vatAmount);
    }
};

/// A catalogue product of a store.
class ProductBase : public ProductIdentity {
public:
    QString name;
    QString description;
    QString details;
    QString image;
    Cents price = 0;
    Cents vatAmount = 0;
    int vatPercent = 0;
    std::vector<ProductRow> productContents;
    std::shared_ptr<varnholm::DiscountDetails> discountDetails;

    QString FullName() const override;
    QString ProductDescription() const override { return description; }
    QString ProductDetails() const override { return details; }
    Cents ProductPrice() const override { return price; }
    /// The sum of the components' VAT when there are components, else the product's own.
    std::optional<Cents> ProductVATAmount() const override;
    QString ProductImageURL() const override { return image; }
    QString ProductName() const override { return name; }
    std::shared_ptr<varnholm::DiscountDetails> DiscountDetails() const override { return discountDetails; }

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        ProductIdentity::Fields(v, self);
        v("name", self.name);
        v("description", self.description);
        v("details", self.details);
        v("image", self.image);
        v("price", self.price);
        v("vatAmount", self.vatAmount);
        v("vatPercent", self.vatPercent);
        v("productContents", self.productContents);
        v("discountDetails", self.discountDetails, json::Field::OmitWhenAbsent);
    }
};

/// "{0} / {1}" of a store name and a product name, or the product name alone.
QString ProductFullName(const std::optional<QString>& storeName, const QString& name);

class ClickAndCollectProduct : public ProductBase {
public:
    varnholm::ProductType ProductType() const override { return ProductType::CLICK_AND_COLLECT; }
    int MaxQuantity() const override { return 99; }
};

class ToGoProduct : public ProductBase {
public:
    varnholm::ProductType ProductType() const override { return ProductType::PRE_ORDER; }
    int MaxQuantity() const override { return 10; }
};

class LoungeProduct : public ProductBase {
public:
    varnholm::ProductType ProductType() const override { return ProductType::LOUNGE; }
    int MaxQuantity() const override { return 99; }
};

class OfferProduct : public ProductBase {
public:
    varnholm::ProductType ProductType() const override { return ProductType::OFFER; }
    int MaxQuantity() const override { return std::numeric_limits<int>::max(); }
};

/// An order line: a quantity of one product.
class IOrderDetails {
public:
    virtual ~IOrderDetails() = default;
    virtual int Quantity() const = 0;
    /// The product, or null when the line has none; valid as long as the line.
    virtual const IProductBase* Product() const = 0;
};

template <class T>
class OrderDetails : public IOrderDetails {
public:
    int quantity = 0;
    std::shared_ptr<T> product;

    int Quantity() const override { return quantity; }
    const IProductBase* Product() const override { return product.get(); }

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("quantity", self.quantity);
        v("product", self.product);
    }
};

/// Quantity times product price over the lines; a line without product counts 0.
template <class T>
Cents SumOfLines(const std::vector<std::shared_ptr<OrderDetails<T>>>& lines) {
    Cents total = 0;
    for (const auto& line : lines) {
        if (line->product) {
            total += Cents(line->quantity) * line->product->ProductPrice();
        }
    }
    return total;
}

/// The lines as order-line interfaces.
template <class T>
std::vector<const IOrderDetails*> AsOrderDetails(const std::vector<std::shared_ptr<OrderDetails<T>>>& lines) {
    std::vector<const IOrderDetails*> result;
    result.reserve(lines.size());
    for (const auto& line : lines) {
        result.push_back(line.get());
    }
    return result;
}

}  // namespace varnholm
