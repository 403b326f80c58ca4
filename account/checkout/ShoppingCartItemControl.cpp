#include "account/checkout/ShoppingCartItemControl.h"

#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "shell/popups/OverlayManager.h"
#include "ui/controls/SpriteUtils.h"
#include "ui/popups/MultiChoicePopupVM.h"

#include <QImage>

namespace varnholm {

void ShoppingCartItemControl::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    ShoppingCartItemVM& vm = *ViewModel();
    _content->SetViewModel(vm.Content);
    FollowRows();
    vm.IconSprite.Subscribe(bindings, [this](const std::optional<SpriteModel>& sprite) { ShowIcon(sprite); });
    vm.Removable.Subscribe(bindings, [this](bool removable) {
        _deleteImage->SetActive(removable);
        deleteTaps_.Set({});
        if (removable) {
            deleteTaps_.Set(_deleteButton->Clicked().Subscribe([this](const rx::Unit&) { AskToDelete(); }));
        }
    });
    bindings.Add(rx::Disposable([this] {
        deleteTaps_.Set({});
        disconnect(rowsWatch_);
    }));
}

void ShoppingCartItemControl::FollowRows() {
    disconnect(rowsWatch_);
    scene::SceneObject* rows = _content->HostedObject();
    if (!rows) {
        return;
    }
    const auto update = [this, rows] {
        const double height = rows->Rect().height;
        // Setting a size announces a change even when it is the same one: only a new height is passed on.
        if (qFuzzyCompare(height + 1, _rowsRect->Rect().height + 1)) {
            return;
        }
        _rowsRect->SetSizeDelta({_rowsRect->SizeDelta().x(), height});
        _cardElement->SetMinHeight(height);
        _cardElement->SetPreferredHeight(height);
        _cardRect->SetSizeDelta({_cardRect->SizeDelta().x(), height});
    };
    // The rows grow from their own content only, so following them cannot feed back.
    rowsWatch_ = connect(rows, &scene::SceneObject::rectChanged, this, update);
    update();
}

void ShoppingCartItemControl::ShowIcon(const std::optional<SpriteModel>& sprite) {
    std::optional<scene::Sprite> picture;
    if (sprite && !sprite->SpritePath.isEmpty() && GetScene()) {
        picture = GetScene()->GetResources().LoadSprite(sprite->SpritePath);
    } else if (sprite && !sprite->SpriteData.isEmpty()) {
        // A hall's icon is one rectangle of the map's icon sheet; a picture without one is shown whole.
        const QImage image = QImage::fromData(sprite->SpriteData);
        const SpriteRect& at = sprite->SpriteCoordinates;
        if (!image.isNull() && at.w > 0 && at.h > 0) {
            picture = SpriteUtils::CreateSprite(scene::Texture(image), SpriteCoordinates{at.x, at.y, at.w, at.h});
        } else if (!image.isNull()) {
            picture = scene::Sprite(scene::Texture(image));
        }
    }
    _iconHost->SetActive(picture.has_value());
    _iconImage->SetSprite(picture);
    const double inset = picture ? RowsInsetWithIcon : RowsInsetWithoutIcon;
    _rowsRect->SetAnchoredPosition({inset, _rowsRect->AnchoredPosition().y()});
    _rowsRect->SetSizeDelta({-inset, _rowsRect->SizeDelta().y()});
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
