#pragma once

#include "account/cards/PaymentCardControlVM.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"
#include "shell/binding/ContentHostControl.h"
#include "shell/binding/CustomControl.h"

namespace varnholm {

/// One stored card: brand, name, masked number and expiry; on the saved-cards screen also the
/// default-card footer and, in edit mode, the rename, delete and name-editor parts.
class PaymentCardControl : public CustomControl<PaymentCardControlVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* cardRect MEMBER _cardRect REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* brandImage MEMBER _brandImage REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* nameText MEMBER _nameText REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* numberText MEMBER _numberText REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* expiryHeader MEMBER _expiryHeader REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* expiryText MEMBER _expiryText REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* editButton MEMBER _editButton REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* deleteButton MEMBER _deleteButton REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* editorHost MEMBER _editorHost REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* footer MEMBER _footer REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* checkMark MEMBER _checkMark REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* defaultLabel MEMBER _defaultLabel REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* setAsDefaultButton MEMBER _setAsDefaultButton REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* rowButton MEMBER _rowButton REQUIRED)

public:
    static constexpr double HeightWithoutFooter = 80;
    static constexpr double HeightWithFooter = 126;

protected:
    void OnShown() override;
    void OnHidden() override;
    void OnViewModelChanged(const std::shared_ptr<PaymentCardControlVM>& oldValue,
                            const std::shared_ptr<PaymentCardControlVM>& newValue) override;
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;

private:
    void ShowEditState(PaymentCardControlEditState state);

    scene::SceneObject* _cardRect = nullptr;
    widgets::Picture* _brandImage = nullptr;
    widgets::TextElement* _nameText = nullptr;
    widgets::TextElement* _numberText = nullptr;
    scene::SceneObject* _expiryHeader = nullptr;
    widgets::TextElement* _expiryText = nullptr;
    widgets::Button* _editButton = nullptr;
    widgets::Button* _deleteButton = nullptr;
    ContentHostControl* _editorHost = nullptr;
    scene::SceneObject* _footer = nullptr;
    scene::SceneObject* _checkMark = nullptr;
    scene::SceneObject* _defaultLabel = nullptr;
    widgets::Button* _setAsDefaultButton = nullptr;
    widgets::Button* _rowButton = nullptr;
    rx::CompositeDisposable taps_;
    rx::SerialDisposable brandLoad_;
};

}  // namespace varnholm
