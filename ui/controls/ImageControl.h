#pragma once

#include "ui/controls/ImageControlViewModel.h"

#include "shell/binding/CustomControl.h"

#include "platform/layout/LayoutElement.h"
#include "platform/widgets/Picture.h"

namespace varnholm {

/// A picture from the resources, or a plain coloured area, tinted from the palette and sized by
/// its view model. Only the latest path may set the picture, however late an earlier load ends.
class ImageControl : public CustomControl<ImageControlViewModel> {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* controlRect MEMBER controlRect_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* image MEMBER image_ REQUIRED)
    Q_PROPERTY(varnholm::layout::LayoutElement* layoutElement MEMBER layoutElement_ REQUIRED)

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;
    void OnDestroying() override;

private:
    void ApplyPicture(const std::optional<QString>& path, bool simpleColor);

    scene::SceneObject* controlRect_ = nullptr;
    widgets::Picture* image_ = nullptr;
    layout::LayoutElement* layoutElement_ = nullptr;
    std::uint64_t load_ = 0;
    rx::CompositeDisposable loads_;
};

}  // namespace varnholm
