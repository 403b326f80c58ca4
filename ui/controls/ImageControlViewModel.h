#pragma once

#include "ui/styles/ImageStyle.h"

#include "shell/binding/IUIViewModel.h"

#include <optional>

namespace varnholm {

/// A picture from the resources, or a plain coloured area, tinted and sized by its view model.
class ImageControlViewModel : public BaseUIViewModel {
public:
    ImageControlViewModel(std::optional<QString> imagePath, varnholm::ImageType imageType);
    explicit ImageControlViewModel(const IImageStyle& style);

    rx::ReactiveProperty<std::optional<QString>> ImagePath;
    rx::ReactiveProperty<float> PreferredHeight{0};
    rx::ReactiveProperty<float> MinimumHeight{0};
    rx::ReactiveProperty<float> PreferredWidth{0};
    rx::ReactiveProperty<float> MinimumWidth{0};
    rx::ReactiveProperty<bool> PreserveAspectRatio{false};
    rx::ReactiveProperty<varnholm::ImageType> ImageType{varnholm::ImageType::Simple};
    rx::ReactiveProperty<ColorName> ImageColor{ColorName::MainText};
    rx::ReactiveProperty<bool> IsSimpleColor{false};
};

}  // namespace varnholm
