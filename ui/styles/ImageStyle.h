#pragma once

#include "ui/styles/BaseStyles.h"
#include "ui/styles/ColorName.h"
#include "ui/styles/LayoutValues.h"

namespace varnholm {

/// The settings of a picture or a plain coloured area.
struct IImageStyle : IUIBaseStyle {
    QString ImagePath;
    float PreferredHeight = 0;
    float MinimumHeight = 0;
    float PreferredWidth = 0;
    float MinimumWidth = 0;
    bool PreserveAspectRatio = false;
    varnholm::ImageType ImageType = varnholm::ImageType::Simple;
    ColorName ImageColor = ColorName::Undefined;
    bool IsSimpleColor = false;
};

/// An untinted picture at the upper left.
struct ImageStyle : IImageStyle {
    ImageStyle() { ImageColor = ColorName::MainText; }
};

}  // namespace varnholm
