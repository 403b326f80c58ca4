#pragma once

#include "account/checkout/ShoppingCartItemVM.h"
#include "platform/layout/LayoutElement.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"
#include "shell/binding/ContentHostControl.h"
#include "shell/binding/CustomControl.h"

namespace varnholm {

/// One item card of the checkout sheet: its icon, its rows and the delete button that asks first.
class ShoppingCartItemControl : public CustomControl<ShoppingCartItemVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* cardRect MEMBER _cardRect REQUIRED)
    Q_PROPERTY(varnholm::layout::LayoutElement* cardElement MEMBER _cardElement REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* rowsRect MEMBER _rowsRect REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* iconHost MEMBER _iconHost REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* iconImage MEMBER _iconImage REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* content MEMBER _content REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* deleteImage MEMBER _deleteImage REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* deleteButton MEMBER _deleteButton REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* footerText MEMBER _footerText REQUIRED)

public:
    /// Where the rows begin: after the icon, or at the card's own margin without one.
    static constexpr double RowsInsetWithIcon = 60;
    static constexpr double RowsInsetWithoutIcon = 16;

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;

private:
    void ShowIcon(const std::optional<SpriteModel>& sprite);
    void AskToDelete();
    /// The card takes the height of its rows.
    void FollowRows();

    scene::SceneObject* _cardRect = nullptr;
    layout::LayoutElement* _cardElement = nullptr;
    scene::SceneObject* _rowsRect = nullptr;
    scene::SceneObject* _iconHost = nullptr;
    widgets::Picture* _iconImage = nullptr;
    ContentHostControl* _content = nullptr;
    scene::SceneObject* _deleteImage = nullptr;
    widgets::Button* _deleteButton = nullptr;
    widgets::TextElement* _footerText = nullptr;
    rx::SerialDisposable deleteTaps_;
    QMetaObject::Connection rowsWatch_;
};

}  // namespace varnholm
