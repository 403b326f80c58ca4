/*
 * Fills one pooled row with a product's texts, prices, discount badge and picture, and opens the
 * product page when the row is tapped. Init writes the texts at once and shows the default picture
 * until a download replaces it. The tap is subscribed in OnCreated and reads the current product
 * at tap time, so a reused row needs no new subscription. ResetObject empties the row for its next
 * use.
 */
#include "shopping/products/ProductListItemView.h"

#include "shopping/common/ShoppingEnvironment.h"
#include "shopping/product/ProductPresenter.h"

#include "platform/scene/SceneObject.h"
#include "shell/localisation/FormatManager.h"

namespace varnholm::shopping {

// Example: "fresh bread" splits into "f" and "resh bread" and gives "Fresh bread"; the rest of the
// text keeps its case.
QString FirstLetterUpper(const QString& text) {
    if (text.isEmpty()) {
        return text;
    }
    // A character outside the basic plane is two code units: upper-case it whole.
    const int first = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    return text.left(first).toUpper() + text.mid(first);
}

void ProductListItemView::Init(std::shared_ptr<IProductBase> product, Service::StoreType storeType) {
    product_ = std::move(product);
    storeType_ = storeType;
    if (!product_) {
        return;
    }
    const auto formats = FormatManager::Instance();
    // Without a FormatManager a price shows as empty text.
    const auto price = [&formats](Cents cents) { return formats ? formats->GetPriceString(cents, true) : QString(); };
    nameText_->SetText(product_->ProductName());
    detailsText_->SetText(FirstLetterUpper(product_->ProductDetails()));
    priceText_->SetText(price(product_->ProductPrice()));
    const std::shared_ptr<DiscountDetails> discount = product_->DiscountDetails();
    const bool hasOriginal = discount && discount->originalPrice.has_value();
    originalPriceText_->Object()->SetActive(hasOriginal);
    if (hasOriginal) {
        originalPriceText_->SetText(price(*discount->originalPrice));
    }
    const bool hasBadge = discount && !discount->discountText.isEmpty();
    discountBadge_->SetActive(hasBadge);
    discountText_->SetText(hasBadge ? discount->discountText : QString());

    // A reused row may still be loading its former product's picture; stopping that first keeps it
    // from landing on the new product.
    download_.Dispose();
    picture_->SetSource(defaultPicture_);
    const auto& load = ShoppingEnvironment::Current().loadPicture;
    if (load && !product_->ProductImageURL().isEmpty()) {
        download_ = load(product_->ProductImageURL())
                        .Subscribe(
                            [this, alive = std::weak_ptr(alive_)](const std::optional<QImage>& image) {
                                // The token expires with the row, so a late reply for a destroyed
                                // row does not touch picture_; a missing or null image leaves the
                                // default picture.
                                if (alive.lock() && image && !image->isNull()) {
                                    picture_->SetTexture(scene::Texture(*image));
                                }
                            },
                            [](rx::Error) {});
    }
}

void ProductListItemView::OnCreated() {
    if (auto* button = Object()->GetComponent<widgets::Button>()) {
        tap_ = button->Clicked().Subscribe([this](const rx::Unit&) { OpenProductPage(); });
    }
}

void ProductListItemView::OpenProductPage() {
    if (product_) {
        shopping::OpenProductPage(product_, storeType_, picture_->GetSprite());
    }
}

void ProductListItemView::ResetObject() {
    download_.Dispose();
    product_.reset();
    if (picture_) {
        picture_->SetSource(defaultPicture_);
    }
}

void ProductListItemView::OnDestroying() {
    tap_.Dispose();
    download_.Dispose();
}

}  // namespace varnholm::shopping
