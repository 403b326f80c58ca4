#pragma once

#include <QString>

#include <optional>

namespace varnholm {

/// One line of a receipt or cart item: a header on the left, a value on the right; either may be absent.
struct ReceiptDetailRow {
    std::optional<QString> Header;
    std::optional<QString> Value;

    bool operator==(const ReceiptDetailRow&) const = default;
};

}  // namespace varnholm
