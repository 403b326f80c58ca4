/*
 * Shows a ticket product in a pooled row and exposes the quantity chosen on it. The row stores no
 * number itself: both quantity accessors read the NumberSelector, so whoever sums the rows sees
 * what the selector holds.
 */
#pragma once

#include "shell/util/IPoolable.h"
#include "ui/behaviours/NumberSelector.h"

#include "platform/widgets/TextElement.h"
#include "services/models/ProductModels.h"
#include "shell/screens/View.h"

#include <memory>

namespace varnholm::shopping {

/// A guest ticket of a lounge: name, details, price and a quantity from 0 to the product's maximum.
class LoungeProductView : public View, public IPoolable {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::TextElement* nameText MEMBER nameText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* detailsText MEMBER detailsText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* priceText MEMBER priceText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* originalPriceText MEMBER originalPriceText_ REQUIRED)
    Q_PROPERTY(varnholm::NumberSelector* numberSelector MEMBER numberSelector_ REQUIRED)

public:
    // Has to run on each use of the row, since it also starts the selector again from 0;
    // subscriptions to the selector therefore belong after it.
    void Init(std::shared_ptr<LoungeProduct> product);
    // Lets go of the product only; the number is set back by the next Init.
    void ResetObject() override { product_.reset(); }

    /// Null while the row is in the pool.
    const std::shared_ptr<LoungeProduct>& Product() const { return product_; }
    NumberSelector* GetNumberSelector() const { return numberSelector_; }
    int ProductQuantity() const { return numberSelector_->CurrentNumber().Value(); }
    // Follows the same value that ProductQuantity reads once.
    rx::Observable<int> ProductQuantityObservable() const { return numberSelector_->CurrentNumber().AsObservable(); }

private:
    widgets::TextElement* nameText_ = nullptr;
    widgets::TextElement* detailsText_ = nullptr;
    widgets::TextElement* priceText_ = nullptr;
    widgets::TextElement* originalPriceText_ = nullptr;
    NumberSelector* numberSelector_ = nullptr;
    std::shared_ptr<LoungeProduct> product_;
};

}  // namespace varnholm::shopping
