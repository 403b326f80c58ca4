/*
 * Holds the cart's items and keeps the unit count and totals in step with them. Adding and
 * removing change the item list first and ProductCount second, because the subscription made in
 * the constructor recomputes the totals from the list when the count changes. Store products merge
 * into one line per product id, while order items are kept as separate objects counting one unit.
 * Code that changes a line's quantity must therefore also move the count, or the totals go stale.
 */
#include "account/cart/ShoppingCart.h"

#include "services/analytics/AnalyticsManager.h"
#include "services/models/CarWashOrder.h"
#include "services/models/ModelContext.h"
#include "services/models/ParkingOrder.h"
#include "services/models/PremiumLaneOrder.h"
#include "services/storage/Service.h"
#include "shell/util/ManagerRegistry.h"

#include <algorithm>
#include <stdexcept>

namespace varnholm {

namespace {

bool IsParkingItem(const IShoppingCartProduct& item) {
    return dynamic_cast<const ParkingOrder*>(&item) || dynamic_cast<const PremiumLaneOrder*>(&item) ||
           dynamic_cast<const CarWashOrder*>(&item);
}

// Gives the units an item contributed to ProductCount: a store line's quantity, or one for an
// order item. Removal must subtract the same figure that adding put in.
int UnitsOf(const IShoppingCartProduct& item) {
    const auto* line = dynamic_cast<const ShoppingCartShopProduct*>(&item);
    return line ? line->Quantity : 1;
}

QString Price(Cents cents) {
    return ModelContext::Current().Formats().GetPriceString(cents);
}

}  // namespace

ShoppingCart::ShoppingCart(std::shared_ptr<AnalyticsManager> analytics) : analytics_(std::move(analytics)) {
    countSubscription_ = ProductCount.Subscribe([this](int) { RecomputeTotals(); });
}

std::shared_ptr<ShoppingCart> ShoppingCart::Instance() {
    ManagerRegistry* registry = ManagerRegistry::Current();
    return registry ? registry->Get<ShoppingCart>() : nullptr;
}

// Looking at the first item is enough, since both AddProduct overloads refuse an item of another
// kind while the count is not zero.
ShoppingCartType ShoppingCart::Type() const {
    if (products_.empty()) {
        return ShoppingCartType::Unknown;
    }
    const IShoppingCartProduct& first = *products_.front();
    if (const auto* line = dynamic_cast<const ShoppingCartShopProduct*>(&first)) {
        return line->ProductType();
    }
    return IsParkingItem(first) ? ShoppingCartType::Parking : ShoppingCartType::Unknown;
}

QString ShoppingCart::TotalPriceString() const {
    return Price(TotalPrice.Value());
}
QString ShoppingCart::TotalVATString() const {
    return Price(TotalVAT);
}
QString ShoppingCart::TotalPriceWithoutVATString() const {
    return Price(TotalWithoutVAT);
}

// The pointer is borrowed from products_ and is good until that line is erased. Order items are
// skipped by the cast.
ShoppingCartShopProduct* ShoppingCart::FindLine(int productId) const {
    for (const auto& item : products_) {
        auto* line = dynamic_cast<ShoppingCartShopProduct*>(item.get());
        if (line && line->Product && line->Product->ProductId() == productId) {
            return line;
        }
    }
    return nullptr;
}

bool ShoppingCart::CanAddProduct(const IProductBase& product, int quantity) const {
    const ShoppingCartShopProduct* line = FindLine(product.ProductId());
    // Units already in the cart count towards the maximum, and the sum is made in 64 bits so it
    // cannot overflow. With a maximum of 5 and 3 in the cart, 2 more pass (5 >= 5) and 3 more do
    // not (5 < 6).
    const qint64 wanted = qint64(quantity) + (line ? line->Quantity : 0);
    return product.MaxQuantity() >= wanted;
}

// The kind is checked before anything changes, so a throw leaves the cart as it was. The product's
// maximum is not checked here; callers ask CanAddProduct first.
void ShoppingCart::AddProduct(const std::shared_ptr<IProductBase>& product, int quantity) {
    if (!IsEmpty() && Type() != product->ShoppingCartProductType()) {
        throw std::logic_error("cannot add multiple types of products into shopping cart");
    }
    // Without a store page behind the product, its store stays absent rather than empty.
    std::optional<QString> storeName;
    if (CurrentService) {
        if (const std::shared_ptr<IStore> store = CurrentService->Store().Value()) {
            storeName = store->Name;
        }
    }
    if (ShoppingCartShopProduct* line = FindLine(product->ProductId())) {
        line->Quantity += quantity;
    } else {
        product->SetStoreName(storeName);
        // The line reads the visit through its own handle, so it stays safe after the cart is gone.
        products_.push_back(std::make_shared<ShoppingCartShopProduct>(
            product, quantity, [visit = StartTime.AsReadOnly()] { return visit.Value(); }));
    }
    // Raised after the line is in place, because this runs RecomputeTotals over products_.
    ProductCount.SetValue(ProductCount.Value() + quantity);
    if (analytics_) {
        analytics_->AddProductToShoppingCart(product->ProductName(), storeName.value_or(QString()),
                                             product->ProductId(), int(product->ProductPrice()), quantity);
    }
}

void ShoppingCart::AddProduct(const std::shared_ptr<IShoppingCartProduct>& item, int /*quantity*/) {
    if (!IsEmpty() && Type() != item->ProductType()) {
        throw std::logic_error("Cannot add multiple types of products into the shopping cart");
    }
    products_.push_back(item);
    ProductCount.SetValue(ProductCount.Value() + 1);
}

// An unknown product or a quantity of zero or less changes nothing. Asking for 5 units of a line
// of 3 erases the line, lowers the count by 3 and reports 3.
void ShoppingCart::RemoveProduct(const IProductBase& product, int quantity) {
    ShoppingCartShopProduct* line = FindLine(product.ProductId());
    if (!line || quantity <= 0) {
        return;
    }
    // Only the units the line holds leave the cart, so the count never drifts from the lines.
    const int removed = std::min(quantity, line->Quantity);
    // Keeps the product alive for the report below, as erasing the line drops the line's own
    // handle to it.
    const std::shared_ptr<IProductBase> kept = line->Product;
    // An equal quantity goes to the erase branch, so no line of zero units is left behind.
    if (quantity < line->Quantity) {
        line->Quantity -= quantity;
    } else {
        std::erase_if(products_, [line](const auto& item) { return item.get() == line; });
    }
    ProductCount.SetValue(ProductCount.Value() - removed);
    if (analytics_) {
        analytics_->RemoveProductFromShoppingCart(kept->ProductName(), kept->StoreName().value_or(QString()),
                                                  kept->ProductId(), int(kept->ProductPrice()), removed);
    }
}

// Matches by object identity, not by product id, and takes the whole line with all its units.
bool ShoppingCart::RemoveShoppingProduct(const std::shared_ptr<IShoppingCartProduct>& item) {
    const auto found = std::find(products_.begin(), products_.end(), item);
    if (!item || found == products_.end()) {
        return false;
    }
    // Read before the erase, which invalidates the iterator.
    const int units = UnitsOf(**found);
    products_.erase(found);
    ProductCount.SetValue(ProductCount.Value() - units);
    return true;
}

void ShoppingCart::Sort() {
    const auto reservation = std::find_if(products_.begin(), products_.end(), [](const auto& item) {
        return dynamic_cast<const ParkingOrder*>(item.get()) != nullptr;
    });
    if (reservation != products_.end()) {
        // Moves the first reservation to the front and shifts those before it back by one, keeping
        // their order: A, B, P, C becomes P, A, B, C.
        std::rotate(products_.begin(), reservation, reservation + 1);
    }
}

void ShoppingCart::ClearProducts() {
    // Counts lines, not units, and does so before the list and total are emptied, so the report
    // carries the cart's last figures.
    const auto lines = std::count_if(products_.begin(), products_.end(), [](const auto& item) {
        return dynamic_cast<const ShoppingCartShopProduct*>(item.get()) != nullptr;
    });
    if (lines > 0 && analytics_) {
        analytics_->ClearShoppingCartProducts(int(lines), int(TotalPrice.Value()));
    }
    products_.clear();
    ProductCount.SetValue(0);
    TotalPrice.SetValue(0);
}

void ShoppingCart::Clear() {
    CurrentService.reset();
    MembershipInformation.reset();
    ClearProducts();
}

// Sums from scratch rather than adjusting the old totals, so no rounding or missed step builds up.
// Items worth 1190 with 190 VAT give 1000 without VAT.
void ShoppingCart::RecomputeTotals() {
    Cents price = 0;
    Cents vat = 0;
    for (const auto& item : products_) {
        price += item->TotalPrice();
        vat += item->TotalVat();
    }
    // VAT first, so that a subscriber of TotalPrice reads matching figures.
    TotalVAT = vat;
    TotalWithoutVAT = price - vat;
    TotalPrice.SetValue(price);
}

}  // namespace varnholm
