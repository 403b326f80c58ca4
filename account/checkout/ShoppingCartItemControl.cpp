#include "account/checkout/ShoppingCartItemControl.h"

#include "account/cards/CardPictures.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "shell/popups/OverlayManager.h"
#include "ui/popups/MultiChoicePopupVM.h"

#include <QImage>

namespace varnholm {

void ShoppingCartItemControl::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    ShoppingCartItemVM& vm = *ViewModel();
    _content->SetViewModel(vm.Content);
    vm.IconSprite.Subscribe(bindings, [this](const std::optional<SpriteModel>& sprite) { ShowIcon(sprite); });
    vm.Removable.Subscribe(bindings, [this](bool removable) {
        _deleteImage->SetActive(removable);
        deleteTaps_.Set({});
        if (removable) {
            deleteTaps_.Set(_deleteButton->Clicked().Subscribe([this](const rx::Unit&) { AskToDelete(); }));
        }
    });
    bindings.Add(rx::Disposable([this] { deleteTaps_.Set({}); }));
}

void ShoppingCartItemControl::ShowIcon(const std::optional<SpriteModel>& sprite) {
    std::optional<scene::Sprite> picture;
    if (sprite && !sprite->SpritePath.isEmpty() && GetScene()) {
        picture = GetScene()->GetResources().LoadSprite(CardPictures::ResourceOf(sprite->SpritePath));
    } else if (sprite && !sprite->SpriteData.isEmpty()) {
        const QImage image = QImage::fromData(sprite->SpriteData);
        if (!image.isNull()) {
            picture = scene::Sprite(scene::Texture(image));
        }
    }
    _iconHost->SetActive(picture.has_value());
    _iconImage->SetSprite(picture);
    _cardLayout->SetPaddingLeft(picture ? 0 : PaddingWithoutIcon);
}

void ShoppingCartItemControl::AskToDelete() {
    const auto overlay = OverlayManager::Instance();
    if (!overlay) {
        return;
    }
    auto popup = std::make_shared<MultiChoicePopupVM>(
        QStringLiteral("Shopping.AreYouSure"), QStringLiteral("Button.No"), QStringLiteral("Button.Yes"), std::nullopt);
    // The card may be gone by the time the popup is: the item is held weakly.
    overlay->Show<PopupResult>(popup)->Then([item = std::weak_ptr(ViewModel())](const PopupResult& result) {
        const auto alive = item.lock();
        if (alive && result == PopupResult::Ok) {
            alive->DeleteConfirmed();
        }
    });
}

}  // namespace varnholm
