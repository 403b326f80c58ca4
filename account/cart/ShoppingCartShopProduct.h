#pragma once

#include "services/models/IShoppingCartProduct.h"
#include "services/models/ProductModels.h"

#include <QDateTime>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace varnholm {

/// A store product in the cart with the number of units wanted.
class ShoppingCartShopProduct final : public IShoppingCartProduct {
public:
    static constexpr const char* LoungeIconPath = "Images/Icons/shopping_cart_icon_lounge";

    /// `visitStart` gives the cart's lounge visit start (UTC) for the receipt rows.
    ShoppingCartShopProduct(std::shared_ptr<IProductBase> product, int quantity, std::function<QDateTime()> visitStart);

    int Quantity = 0;
    std::shared_ptr<IProductBase> Product;

    QString ShoppingHeader() const override;
    std::optional<QString> ShoppingFooter() const override { return std::nullopt; }
    QString TotalPriceString() const override;
    /// Unit price times quantity, in 64 bits.
    Cents TotalPrice() const override;
    Cents TotalPriceNoVat() const override { return TotalPrice() - TotalVat(); }
    Cents TotalVat() const override;
    /// A lounge line's visit time and "name xN" rows, built afresh on each read; empty for others.
    const std::vector<ReceiptDetailRow>& ReceiptDetails() const override;
    SpriteModel IconSprite() const override;
    ShoppingCartType ProductType() const override;

private:
    std::function<QDateTime()> visitStart_;
    mutable std::vector<ReceiptDetailRow> rows_;
};

}  // namespace varnholm
