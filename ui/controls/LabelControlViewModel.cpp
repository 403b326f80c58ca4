/*
 * Fills a label's reactive properties at construction, either from a text key with an optional
 * horizontal fit mode or from a style.
 */
#include "ui/controls/LabelControlViewModel.h"

#include "ui/styles/StyleCopy.h"

namespace varnholm {

LabelControlViewModel::LabelControlViewModel(QString textKey) {
    TextKey().SetValue(std::move(textKey));
}

LabelControlViewModel::LabelControlViewModel(QString textKey, FitMode horizontalFitMode) {
    TextKey().SetValue(std::move(textKey));
    HorizontalFitMode().SetValue(horizontalFitMode);
}

LabelControlViewModel::LabelControlViewModel(const ILabelStyle& style) {
    StyleCopy::CopyText(style, *this);
    StyleCopy::CopyUI(style, *this);
    ColorName.SetValue(style.ColorName);
    // Converted because the property holds a QVector4D, which the control later reads as left,
    // top, right, bottom.
    Margins.SetValue(StyleCopy::ToVector(style.Margins));
}

}  // namespace varnholm
