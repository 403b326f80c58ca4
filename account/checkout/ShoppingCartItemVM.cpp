/*
 * Prepares a cart item for its card and passes a confirmed delete on to the owner's action.
 */
#include "account/checkout/ShoppingCartItemVM.h"

namespace varnholm {

namespace {

std::optional<SpriteModel> IconOf(const IShoppingCartProduct* product) {
    if (!product) {
        return std::nullopt;
    }
    SpriteModel sprite = product->IconSprite();
    if (sprite.SpritePath.isEmpty() && sprite.SpriteData.isEmpty()) {
        return std::nullopt;
    }
    return sprite;
}

}  // namespace

// Members initialise in declaration order: the icon and footer read product before Product takes
// it over by move, so Product must stay declared after them.
ShoppingCartItemVM::ShoppingCartItemVM(std::vector<ViewModelPtr> rows, bool removable,
                                       std::shared_ptr<IShoppingCartProduct> product, DeleteAction onDeleted)
    : IconSprite(IconOf(product.get())),
      Content(std::make_shared<StackLayoutViewModel>(std::move(rows))),
      Footer(product ? product->ShoppingFooter() : std::nullopt),
      Removable(removable),
      Product(std::move(product)),
      OnDeletedClicked(std::move(onDeleted)) {
    Content->Padding.SetValue(RectOffset{.left = 0, .right = 37, .top = 16, .bottom = 12});
    Content->Spacing.SetValue(14);
    Content->ForceControlChildWidth.SetValue(true);
    Content->ForceControlChildHeight.SetValue(true);
}

// Needs the item to be held by a shared_ptr, since shared_from_this throws otherwise; an empty
// action is skipped.
void ShoppingCartItemVM::DeleteConfirmed() {
    // A copy: the action may rebuild the sheet and so let go of this item and its action.
    const DeleteAction action = OnDeletedClicked;
    if (action) {
        action(shared_from_this());
    }
}

}  // namespace varnholm
