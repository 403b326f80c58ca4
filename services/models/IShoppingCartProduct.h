#pragma once

#include "services/models/Cents.h"
#include "services/models/ReceiptDetailRow.h"
#include "services/models/ShoppingCartType.h"
#include "services/pictures/SpriteModel.h"

#include <QString>

#include <optional>
#include <vector>

namespace varnholm {

/// What the cart needs of every item it holds.
class IShoppingCartProduct {
public:
    virtual ~IShoppingCartProduct() = default;

    /// The item's title in the checkout list.
    virtual QString ShoppingHeader() const = 0;
    /// A note under the item, when it has one.
    virtual std::optional<QString> ShoppingFooter() const = 0;
    virtual QString TotalPriceString() const = 0;
    virtual Cents TotalPrice() const = 0;
    virtual Cents TotalPriceNoVat() const = 0;
    virtual Cents TotalVat() const = 0;
    /// The receipt lines, made on first read and then kept.
    virtual const std::vector<ReceiptDetailRow>& ReceiptDetails() const = 0;
    virtual SpriteModel IconSprite() const = 0;
    virtual ShoppingCartType ProductType() const = 0;
};

}  // namespace varnholm
