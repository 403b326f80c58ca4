#pragma once

#include "ui/pickers/ItemScrollerView.h"

#include <optional>

namespace varnholm {

/// A wheel of texts that does not loop; two blank rows before and after let the first and last
/// text reach the centre line. The blanks are never selected.
class StringScrollerView : public ItemScrollerView<std::optional<QString>> {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::RecyclingList* list MEMBER list_ REQUIRED)
    Q_PROPERTY(double cellSize MEMBER cellSize_)
    Q_PROPERTY(double fontSize MEMBER fontSize_)
    Q_PROPERTY(QString cellTemplate MEMBER cellTemplate_)
    Q_PROPERTY(QColor selectedColor MEMBER selectedColor_)
    Q_PROPERTY(QColor color MEMBER color_)

public:
    void Init(const QStringList& values, const QString& defaultValue);
};

}  // namespace varnholm
