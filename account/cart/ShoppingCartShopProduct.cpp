/*
 * Prices a store product line and describes it for the cart and receipt. Figures are worked out
 * from Product and Quantity on each call, so a changed quantity shows at once, and a line without
 * a product yields zero prices, an empty header and the Unknown kind.
 */
#include "account/cart/ShoppingCartShopProduct.h"

#include "platform/text/Format.h"
#include "services/models/ModelContext.h"
#include "services/time/AirportTimeZone.h"

namespace varnholm {

ShoppingCartShopProduct::ShoppingCartShopProduct(std::shared_ptr<IProductBase> product, int quantity,
                                                 std::function<QDateTime()> visitStart)
    : Quantity(quantity), Product(std::move(product)), visitStart_(std::move(visitStart)) {}

QString ShoppingCartShopProduct::ShoppingHeader() const {
    return Product ? Product->FullName() : QString();
}

QString ShoppingCartShopProduct::TotalPriceString() const {
    return ModelContext::Current().Formats().GetPriceString(TotalPrice());
}

Cents ShoppingCartShopProduct::TotalPrice() const {
    return Product ? Product->ProductPrice() * Cents(Quantity) : 0;
}

Cents ShoppingCartShopProduct::TotalVat() const {
    // A product that states no VAT amount counts as zero VAT.
    return Product ? Cents(Quantity) * Product->ProductVATAmount().value_or(0) : 0;
}

const std::vector<ReceiptDetailRow>& ShoppingCartShopProduct::ReceiptDetails() const {
    // This check also guards the Product uses below: a line without a product is Unknown, never
    // Lounge.
    if (ProductType() != ShoppingCartType::Lounge) {
        return rows_;
    }
    // The visit time follows the cart, so the rows are made again on every read.
    const ModelContext& context = ModelContext::Current();
    // Without a visit source the start is an invalid date-time.
    const QDateTime start = visitStart_ ? visitStart_() : QDateTime();
    // The returned reference is to this member, so a later read replaces the rows a caller still
    // holds.
    rows_ = {
        ReceiptDetailRow{context.Text(QStringLiteral("StoreReceiptDetails.VisitTimeLabel")),
                         context.Formats().ShortDateTimeString(AirportTimeZone::UTCToVarnholmTime(start))},
        ReceiptDetailRow{text::Format(QStringLiteral("{0} x{1}"), Product->ProductName(), Quantity),
                         context.Formats().GetPriceString(TotalPrice())},
    };
    return rows_;
}

SpriteModel ShoppingCartShopProduct::IconSprite() const {
    if (ProductType() != ShoppingCartType::Lounge) {
        return {};
    }
    return SpriteModel::FromPath(QString::fromLatin1(LoungeIconPath));
}

ShoppingCartType ShoppingCartShopProduct::ProductType() const {
    return Product ? Product->ShoppingCartProductType() : ShoppingCartType::Unknown;
}

}  // namespace varnholm
