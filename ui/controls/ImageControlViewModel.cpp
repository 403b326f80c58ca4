/*
 * Builds an image's view model either from a path and a draw type or by copying a complete style.
 */
#include "ui/controls/ImageControlViewModel.h"

namespace varnholm {

// The parameter's type is qualified because the member ImageType hides the type's name inside the
// class.
ImageControlViewModel::ImageControlViewModel(std::optional<QString> imagePath, varnholm::ImageType imageType)
    : ImagePath(std::move(imagePath)), ImageType(imageType) {}

ImageControlViewModel::ImageControlViewModel(const IImageStyle& style) {
    // Visibility and alignment are reached through accessors, the rest are members of this class.
    IsVisible().SetValue(style.IsVisible);
    HorizontalAlignment().SetValue(style.HorizontalAlignment);
    VerticalAlignment().SetValue(style.VerticalAlignment);
    ImagePath.SetValue(style.ImagePath);
    PreferredHeight.SetValue(style.PreferredHeight);
    MinimumHeight.SetValue(style.MinimumHeight);
    PreferredWidth.SetValue(style.PreferredWidth);
    MinimumWidth.SetValue(style.MinimumWidth);
    PreserveAspectRatio.SetValue(style.PreserveAspectRatio);
    ImageType.SetValue(style.ImageType);
    ImageColor.SetValue(style.ImageColor);
    IsSimpleColor.SetValue(style.IsSimpleColor);
}

}  // namespace varnholm
