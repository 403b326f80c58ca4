#pragma once

namespace varnholm {

/// The kind of a cart item and of a cart: one cart holds items of one kind only.
enum class ShoppingCartType { Unknown = 0, ClicknCollect = 1, PreOrder = 2, Lounge = 3, Parking = 4 };

}  // namespace varnholm
