#pragma once

#include "shell/binding/Alignment.h"
#include "ui/styles/TextValues.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace varnholm {

/// What every visible control's style has.
struct IUIBaseStyle {
    bool IsVisible = true;
    varnholm::HorizontalAlignment HorizontalAlignment = varnholm::HorizontalAlignment::Left;
    varnholm::VerticalAlignment VerticalAlignment = varnholm::VerticalAlignment::Top;
};

/// What every style that carries a text has. An absent `Text` lets the key's translation show.
struct ITextBaseStyle {
    std::optional<QString> TextKey;
    std::optional<QString> Text;
    QStringList TextParameters;
    QString FontFamilyPath;
    float FontSize = 0;
    float LineSpacing = 0;
    /// Absent leaves the control's own alignment.
    std::optional<TextAlignmentOptions> TextAlignment;
    varnholm::FontStyles FontStyles = varnholm::FontStyles::Normal;
    varnholm::Margins Margins;
    TextOverflowModes TextOverflowMode = TextOverflowModes::Overflow;
    FitMode HorizontalFitMode = FitMode::Unconstrained;
    FitMode VerticalFitMode = FitMode::Unconstrained;
};

}  // namespace varnholm
