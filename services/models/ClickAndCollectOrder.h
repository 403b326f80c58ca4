/*
 * Models a store order that is collected in a time window, together with its lines. Each line
 * serves both as the order detail and as the product it refers to, so cart code can ask one object
 * for quantity, name and price. The order owns its lines through shared pointers and computes its
 * total from them instead of storing one.
 */
#pragma once

#include "platform/json/JsonField.h"
#include "platform/time/DateTime.h"
#include "services/models/IOrderBase.h"
#include "services/models/ProductModels.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace varnholm {

/// A click-and-collect order line, which is its own product.
class ClickAndCollectOrderDetails : public ProductIdentity, public IOrderDetails {
public:
    int quantity = 0;
    std::optional<QString> description;
    std::optional<QString> title;
    Cents price = 0;
    QString image;
    // The namespace is spelled out because the method DiscountDetails hides the type of the same
    // name within the class.
    std::shared_ptr<varnholm::DiscountDetails> discountDetails;

    // Goes through ProductName, so a line without a title contributes an empty name, not a
    // failure.
    QString FullName() const override { return ProductFullName(storeName, ProductName()); }
    QString ProductDescription() const override { return description.value_or(QString()); }
    QString ProductDetails() const override { return description.value_or(QString()); }
    Cents ProductPrice() const override { return price; }
    // The line stores no VAT, so it reports none instead of a zero that would read as tax-free.
    std::optional<Cents> ProductVATAmount() const override { return std::nullopt; }
    QString ProductImageURL() const override { return image; }
    QString ProductName() const override { return title.value_or(QString()); }
    // Before "::" the compiler ignores functions when it looks up a name, so ProductType here
    // means the enum and not this method.
    varnholm::ProductType ProductType() const override { return ProductType::CLICK_AND_COLLECT; }
    int MaxQuantity() const override { return -1; }
    std::shared_ptr<varnholm::DiscountDetails> DiscountDetails() const override { return discountDetails; }
    int Quantity() const override { return quantity; }
    // The product is the line itself, so the pointer must not outlive the line.
    const IProductBase* Product() const override { return this; }

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        ProductIdentity::Fields(v, self);
        v("quantity", self.quantity);
        v("description", self.description, json::Field::OmitWhenAbsent);
        v("title", self.title, json::Field::OmitWhenAbsent);
        v("price", self.price);
        v("image", self.image);
        v("discountDetails", self.discountDetails, json::Field::OmitWhenAbsent);
    }
};

class ClickAndCollectOrder : public IStoreOrder {
public:
    QDateTime earliestPickupDateTime = MinDateTime();
    QDateTime latestPickupDateTime = MinDateTime();
    // Entries must not be null, since the total dereferences each one.
    std::vector<std::shared_ptr<ClickAndCollectOrderDetails>> orderDetails;

    /// The pickup window in airport-local time.
    QString PickupTimeString() const;
    QString TotalPriceString() const override;
    /// Through the day (UTC) of the earliest or of the latest pickup time.
    bool IsCurrent() const override;
    std::vector<const IOrderDetails*> OrderDetails() const override;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("earliestPickupDateTime", self.earliestPickupDateTime);
        v("latestPickupDateTime", self.latestPickupDateTime);
        // The JSON key is longer than the member name; renaming the member must leave the key
        // alone.
        v("clickAndCollectOrderDetails", self.orderDetails);
    }
};

}  // namespace varnholm
