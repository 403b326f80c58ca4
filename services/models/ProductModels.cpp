/*
 * Maps product kinds to cart kinds, and builds the full name and VAT amount that catalogue
 * products report through the product interface.
 */
#include "services/models/ProductModels.h"

namespace varnholm {

ShoppingCartType ToShoppingCartType(ProductType type) {
    switch (type) {
    case ProductType::CLICK_AND_COLLECT: return ShoppingCartType::ClicknCollect;
    case ProductType::PRE_ORDER: return ShoppingCartType::PreOrder;
    case ProductType::LOUNGE: return ShoppingCartType::Lounge;
    default: return ShoppingCartType::Unknown;
    }
}

QString ProductFullName(const std::optional<QString>& storeName, const QString& name) {
    // Only an absent store name drops the separator; a present but empty one still gives " / "
    // before the product name.
    return storeName ? QStringLiteral("%1 / %2").arg(*storeName, name) : name;
}

QString ProductBase::FullName() const {
    return ProductFullName(storeName, name);
}

std::optional<Cents> ProductBase::ProductVATAmount() const {
    if (productContents.empty()) {
        return vatAmount;
    }
    // Components with VAT 120 and 80 give 200, whatever the product's own vatAmount holds.
    Cents total = 0;
    for (const ProductRow& row : productContents) {
        total += row.vatAmount;
    }
    return total;
}

}  // namespace varnholm
