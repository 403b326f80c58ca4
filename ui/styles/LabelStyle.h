#pragma once

#include "ui/styles/BaseStyles.h"
#include "ui/styles/ColorName.h"

namespace varnholm {

/// The settings of a text label; the fit modes of the text base serve it too.
struct ILabelStyle : IUIBaseStyle, ITextBaseStyle {
    varnholm::ColorName ColorName = varnholm::ColorName::Undefined;
};

/// Body text: 12-unit regular dark text, left on the baseline, height following the text.
struct LabelStyle : ILabelStyle {
    LabelStyle();
};

/// A white capitalised title on a dark bar.
struct TitleLabelStyle : LabelStyle {
    TitleLabelStyle();
    explicit TitleLabelStyle(QString textKey, QStringList textParameters = {});
};

/// A dark blue title above a form.
struct FormTitleLabelStyle : LabelStyle {
    FormTitleLabelStyle();
    explicit FormTitleLabelStyle(QString textKey, QStringList textParameters = {});
};

/// A cart line's literal text (never a key), sized to its text.
struct ShoppingCartLabelStyle : LabelStyle {
    ShoppingCartLabelStyle(QString text, TextAlignmentOptions textAlignment,
                           varnholm::HorizontalAlignment horizontalAlignment, float size, QString fontPath);
};

/// A voucher's text, sized to the text in both directions.
struct VoucherLabelStyle : LabelStyle {
    VoucherLabelStyle();
};

}  // namespace varnholm
