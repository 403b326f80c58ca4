/*
 * Binds a tile's view model to its labels, visibility and picture, and passes button taps to the
 * view model's action. Property subscriptions live in the `bindings` passed in, tap subscriptions
 * last from OnShown to OnHidden, and picture loads are held until OnDestroying.
 */
#include "ui/controls/NavigationTileControl.h"

#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"

#include <QPointer>

namespace varnholm {

void NavigationTileControl::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    NavigationTileControlVM& vm = *ViewModel();
    auto key = [](LocalizedTextLabel* label) {
        // An absent key is passed on as an empty one, so the label does not keep the key it had.
        return [label](const std::optional<QString>& value) { label->SetLocalizedKey(value.value_or(QString())); };
    };
    vm.TitleKey.Subscribe(bindings, key(title_));
    vm.DescriptionKey.Subscribe(bindings, key(description_));
    vm.ButtonTextKey.Subscribe(bindings, key(buttonText_));
    vm.IsVisible.Subscribe(bindings, [this](const bool& visible) { Object()->SetActive(visible); });
    vm.BackgroundImagePath.Subscribe(bindings, [this](const std::optional<QString>& path) {
        // A blank path keeps the picture the tile has.
        if (path && !path->trimmed().isEmpty()) {
            LoadPicture(*path);
        }
    });
}

void NavigationTileControl::LoadPicture(const QString& path) {
    if (!GetScene()) {
        return;
    }
    // If load 1 answers after load 2 has started, 1 no longer equals load_ and its texture is
    // dropped.
    const std::uint64_t load = ++load_;
    QPointer<NavigationTileControl> self(this);
    loads_.Add(GetScene()->GetResources().LoadTextureAsync(path).Subscribe(
        [self, load](const std::optional<scene::Texture>& texture) {
            if (self && load == self->load_ && texture) {
                self->imageFitter_->SetUncroppedTexture(*texture);
            }
        }));
}

void NavigationTileControl::OnShown() {
    button_->Clicked().Subscribe(taps_, [this](const rx::Unit&) {
        if (const auto& vm = ViewModel(); vm && vm->OnClickAction) {
            // Called through a copy, so the function stays alive even if running it replaces the
            // view model or its OnClickAction.
            const auto action = vm->OnClickAction;
            action();
        }
    });
}

void NavigationTileControl::OnHidden() {
    taps_.Clear();
}

void NavigationTileControl::OnDestroying() {
    loads_.Dispose();
    CustomControl::OnDestroying();
}

}  // namespace varnholm
