#pragma once

#include "ui/styles/LabelStyle.h"

#include "shell/binding/ITextViewModel.h"

#include <QSizeF>

namespace varnholm {

/// A text label: the shared text properties plus its colour, inner margins and size.
class LabelControlViewModel : public BaseTextViewModel {
public:
    LabelControlViewModel() = default;
    explicit LabelControlViewModel(QString textKey);
    LabelControlViewModel(QString textKey, FitMode horizontalFitMode);
    /// Copies the style's members now; later changes to the style do not reach the label.
    explicit LabelControlViewModel(const ILabelStyle& style);

    rx::ReactiveProperty<varnholm::ColorName> ColorName{varnholm::ColorName::Undefined};
    /// Left, top, right and bottom space around the text; shown instead of the text base's margins.
    rx::ReactiveProperty<QVector4D> Margins{QVector4D(0, 0, 0, 0)};
    /// Size relative to the anchors; nothing changes it after construction.
    rx::ReactiveProperty<QSizeF> SizeDelta{QSizeF(0, 0)};
};

}  // namespace varnholm
