#pragma once

#include "shell/binding/ICustomControlViewModel.h"

#include "platform/rx/ReactiveProperty.h"

#include <QString>

#include <functional>
#include <optional>

namespace varnholm {

/// A shopping footer: a count and what is counted on the left, a price on the right.
class ShoppingLeftRightFooterVM : public ICustomControlViewModel {
public:
    ShoppingLeftRightFooterVM(bool leftEnabled, bool rightEnabled)
        : LeftEnabled(leftEnabled), RightEnabled(rightEnabled) {}

    rx::ReactiveProperty<bool> LeftEnabled;
    rx::ReactiveProperty<bool> RightEnabled;
    rx::ReactiveProperty<std::optional<QString>> LeftAmountText;
    rx::ReactiveProperty<std::optional<QString>> LeftTypeText;
    rx::ReactiveProperty<std::optional<QString>> PriceText;
};

}  // namespace varnholm
