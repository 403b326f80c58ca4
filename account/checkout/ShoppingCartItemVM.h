#pragma once

#include "platform/rx/ReactiveProperty.h"
#include "services/models/IShoppingCartProduct.h"
#include "shell/binding/ICustomControlViewModel.h"
#include "ui/layout/StackLayoutViewModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace varnholm {

/// One item of the cart as a card: its icon, its rows and, when it may go, a delete button.
class ShoppingCartItemVM : public ICustomControlViewModel, public std::enable_shared_from_this<ShoppingCartItemVM> {
public:
    using DeleteAction = std::function<void(const std::shared_ptr<ShoppingCartItemVM>&)>;

    /// `onDeleted` may be null: the delete button then does nothing after its confirmation.
    ShoppingCartItemVM(std::vector<ViewModelPtr> rows, bool removable, std::shared_ptr<IShoppingCartProduct> product,
                       DeleteAction onDeleted);

    /// The item's icon; none when the item has neither a picture path nor picture data.
    rx::ReactiveProperty<std::optional<SpriteModel>> IconSprite;
    std::shared_ptr<StackLayoutViewModel> Content;
    /// The item's footer line; the card does not show it.
    rx::ReactiveProperty<std::optional<QString>> Footer;
    rx::ReactiveProperty<bool> Removable;
    rx::ReactiveProperty<std::shared_ptr<IShoppingCartProduct>> Product;
    DeleteAction OnDeletedClicked;

    /// The traveller confirmed the delete: runs `OnDeletedClicked` with this item.
    void DeleteConfirmed();
};

}  // namespace varnholm
