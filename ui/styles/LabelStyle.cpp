#include "ui/styles/LabelStyle.h"

namespace varnholm {

LabelStyle::LabelStyle() {
    ColorName = ColorName::BackgroundDark;
    FontSize = 12;
    FontFamilyPath = Fonts::Default;
    FontStyles = FontStyles::Normal;
    TextAlignment = TextAlignmentOptions::BottomLeft;
    HorizontalFitMode = FitMode::Unconstrained;
    VerticalFitMode = FitMode::PreferredSize;
    HorizontalAlignment = HorizontalAlignment::Left;
    VerticalAlignment = VerticalAlignment::Top;
    LineSpacing = 0;
    Margins = {};
    TextOverflowMode = TextOverflowModes::Overflow;
    IsVisible = true;
}

TitleLabelStyle::TitleLabelStyle() {
    ColorName = ColorName::MainText;
    FontSize = 20;
    FontFamilyPath = Fonts::Medium;
    FontStyles = FontStyles::UpperCase;
    HorizontalAlignment = HorizontalAlignment::Stretch;
    VerticalAlignment = VerticalAlignment::Center;
}

TitleLabelStyle::TitleLabelStyle(QString textKey, QStringList textParameters) : TitleLabelStyle() {
    TextKey = std::move(textKey);
    TextParameters = std::move(textParameters);
}

FormTitleLabelStyle::FormTitleLabelStyle() {
    ColorName = ColorName::QuendraDarkBlue;
    FontSize = 20;
    FontFamilyPath = Fonts::Medium;
    HorizontalAlignment = HorizontalAlignment::Left;
    VerticalAlignment = VerticalAlignment::Center;
}

FormTitleLabelStyle::FormTitleLabelStyle(QString textKey, QStringList textParameters) : FormTitleLabelStyle() {
    TextKey = std::move(textKey);
    TextParameters = std::move(textParameters);
}

ShoppingCartLabelStyle::ShoppingCartLabelStyle(QString text, TextAlignmentOptions textAlignment,
                                               varnholm::HorizontalAlignment horizontalAlignment, float size,
                                               QString fontPath) {
    ColorName = ColorName::QuendraDarkBlue;
    FontSize = size;
    FontFamilyPath = std::move(fontPath);
    FontStyles = FontStyles::UpperCase;
    TextAlignment = textAlignment;
    HorizontalFitMode = FitMode::PreferredSize;
    VerticalFitMode = FitMode::PreferredSize;
    HorizontalAlignment = horizontalAlignment;
    Text = std::move(text);
}

VoucherLabelStyle::VoucherLabelStyle() {
    HorizontalFitMode = FitMode::PreferredSize;
    VerticalFitMode = FitMode::PreferredSize;
}

}  // namespace varnholm
