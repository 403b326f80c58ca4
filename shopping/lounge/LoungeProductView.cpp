#include "shopping/lounge/LoungeProductView.h"

#include "platform/scene/SceneObject.h"
#include "shell/localisation/FormatManager.h"

namespace varnholm::shopping {

void LoungeProductView::Init(std::shared_ptr<LoungeProduct> product) {
    product_ = std::move(product);
    if (!product_) {
        return;
    }
    const auto formats = FormatManager::Instance();
    const auto price = [&formats](Cents cents) { return formats ? formats->GetPriceString(cents, true) : QString(); };
    nameText_->SetText(product_->name);
    detailsText_->SetText(product_->details);  // as they come: a ticket's details are written for the row
    priceText_->SetText(price(product_->price));
    const bool hasOriginal = product_->discountDetails && product_->discountDetails->originalPrice.has_value();
    originalPriceText_->Object()->SetActive(hasOriginal);
    originalPriceText_->SetText(hasOriginal ? price(*product_->discountDetails->originalPrice) : QString());
    // Starting the selector again drops the handlers of the row's earlier use.
    numberSelector_->Init(0, product_->MaxQuantity());
}

}  // namespace varnholm::shopping
