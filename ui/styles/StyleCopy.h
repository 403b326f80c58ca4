#pragma once

#include "ui/styles/BaseStyles.h"

#include "shell/binding/ITextViewModel.h"

#include <QVector4D>

namespace varnholm::StyleCopy {

/// Margins as the text view models hold them: left, top, right, bottom.
inline QVector4D ToVector(const Margins& margins) {
    return QVector4D(margins.left, margins.top, margins.right, margins.bottom);
}

/// Copies a style's visibility and placement into a view model.
inline void CopyUI(const IUIBaseStyle& style, IUIViewModel& viewModel) {
    viewModel.IsVisible().SetValue(style.IsVisible);
    viewModel.HorizontalAlignment().SetValue(style.HorizontalAlignment);
    viewModel.VerticalAlignment().SetValue(style.VerticalAlignment);
}

/// Copies a style's text, font and fitting into a view model; a blank font keeps the model's own.
inline void CopyText(const ITextBaseStyle& style, BaseTextViewModel& viewModel) {
    viewModel.TextKey().SetValue(style.TextKey);
    viewModel.Text().SetValue(style.Text);
    if (!style.TextParameters.isEmpty()) {
        viewModel.TextParameters().SetValue(style.TextParameters);
    }
    if (!style.FontFamilyPath.trimmed().isEmpty()) {
        viewModel.FontFamilyPath().SetValue(style.FontFamilyPath);
    }
    if (style.FontSize > 0) {
        viewModel.FontSize().SetValue(style.FontSize);
    }
    viewModel.LineSpacing().SetValue(style.LineSpacing);
    if (style.TextAlignment) {
        viewModel.TextAlignment().SetValue(*style.TextAlignment);
    }
    viewModel.FontStyles().SetValue(style.FontStyles);
    viewModel.TextOverflowMode().SetValue(style.TextOverflowMode);
    viewModel.HorizontalFitMode().SetValue(style.HorizontalFitMode);
    viewModel.VerticalFitMode().SetValue(style.VerticalFitMode);
}

}  // namespace varnholm::StyleCopy
