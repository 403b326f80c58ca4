#pragma once

#include "ui/pickers/ItemScrollerView.h"

#include <optional>

namespace varnholm {

/// A wheel of texts that does not loop; two blank rows before and after let the first and last
/// text reach the centre line. The blanks are never selected.
class StringScrollerView : public ItemScrollerView<std::optional<QString>> {
    Q_OBJECT

public:
    void Init(const QStringList& values, const QString& defaultValue);
};

}  // namespace varnholm
