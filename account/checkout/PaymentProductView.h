#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/TextElement.h"
#include "services/models/IShoppingCartProduct.h"

namespace varnholm {

/// The older one-line summary of a cart item: how many and of what.
class PaymentProductView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::TextElement* quantityText MEMBER _quantityText REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* nameText MEMBER _nameText REQUIRED)

public:
    /// Shows a store line, a parking reservation or a premium-lane item; any other item changes nothing.
    void Init(const IShoppingCartProduct* item);
    /// Empties both texts.
    void Dispose();

private:
    widgets::TextElement* _quantityText = nullptr;
    widgets::TextElement* _nameText = nullptr;
};

}  // namespace varnholm
