/*
 * Binds size, tint, draw mode and picture of an image to its view model. Path and plain-colour
 * flag are combined into one stream, because ApplyPicture needs both to decide between a plain
 * area, a hidden image and a load. Loads run asynchronously and may end in any order, so a counter
 * decides which result still counts.
 */
#include "ui/controls/ImageControl.h"

#include "ui/styles/ColorDefinitions.h"

#include "shell/binding/UIViewExtensions.h"

#include "platform/rx/CombineLatest.h"
#include "platform/rx/DistinctUntilChanged.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"

#include <QPointer>

namespace varnholm {

void ImageControl::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    ImageControlViewModel& vm = *ViewModel();
    UIViewExtensions::BindAllIUIViewModelProperties(vm, controlRect_, bindings);
    vm.PreferredHeight.Subscribe(bindings, [this](const float& height) {
        // Set on the layout element for a parent that arranges its children, and on the rectangle
        // itself for use without one.
        layoutElement_->SetPreferredHeight(height);
        controlRect_->SetSizeWithCurrentAnchors(scene::Axis::Y, height);
    });
    vm.PreferredWidth.Subscribe(bindings, [this](const float& width) {
        layoutElement_->SetPreferredWidth(width);
        controlRect_->SetSizeWithCurrentAnchors(scene::Axis::X, width);
    });
    vm.MinimumHeight.Subscribe(bindings, [this](const float& height) { layoutElement_->SetMinHeight(height); });
    vm.MinimumWidth.Subscribe(bindings, [this](const float& width) { layoutElement_->SetMinWidth(width); });
    vm.ImageType.Subscribe(bindings, [this](const ImageType& type) {
        // Cast by number, so both enums must keep the same values in the same order.
        image_->SetDrawMode(static_cast<widgets::Picture::DrawMode>(static_cast<int>(type)));
    });
    vm.PreserveAspectRatio.Subscribe(bindings, [this](const bool& keep) { image_->SetPreserveAspect(keep); });
    vm.ImageColor.Subscribe(
        bindings, [this](const ColorName& name) { image_->SetColor(ColorDefinitions::Instance().GetColor(name)); });
    // Setting the same path or flag again is filtered out and starts no second load.
    bindings.Add((rx::CombineLatest(vm.ImagePath.AsObservable() | rx::DistinctUntilChanged(),
                                    vm.IsSimpleColor.AsObservable() | rx::DistinctUntilChanged()))
                     .Subscribe([this](const std::tuple<std::optional<QString>, bool>& value) {
                         ApplyPicture(std::get<0>(value), std::get<1>(value));
                     }));
}

void ImageControl::ApplyPicture(const std::optional<QString>& path, bool simpleColor) {
    // Also counted for a plain colour or a blank path, so that a load still running cannot put its
    // picture over them.
    const std::uint64_t load = ++load_;
    if (simpleColor) {
        image_->SetSprite(std::nullopt);
        // An earlier blank path or failed load may have hidden the image.
        image_->Object()->SetActive(true);
        return;
    }
    if (!path || path->trimmed().isEmpty() || !GetScene()) {
        image_->Object()->SetActive(false);
        return;
    }
    // From here until the load ends, the image stays as it was, shown or hidden.
    QPointer<ImageControl> self(this);
    loads_.Add(GetScene()->GetResources().LoadTextureAsync(*path).Subscribe(
        [self, load](const std::optional<scene::Texture>& texture) {
            if (!self || load != self->load_) {
                return;  // the view model asked for another picture meanwhile
            }
            if (texture) {
                self->image_->SetTexture(*texture);
            }
            // A failed load hides the image; the old texture stays set but is not seen.
            self->image_->Object()->SetActive(texture.has_value());
        }));
}

void ImageControl::OnDestroying() {
    loads_.Dispose();
    CustomControl::OnDestroying();
}

}  // namespace varnholm
