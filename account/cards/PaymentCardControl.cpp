#include "account/cards/PaymentCardControl.h"

#include "account/cards/PaymentCardText.h"
#include "platform/layout/LayoutElement.h"
#include "platform/rx/CombineLatest.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"

namespace varnholm {

void PaymentCardControl::OnShown() {
    CustomControl<PaymentCardControlVM>::OnShown();
    taps_.Clear();
    // Each tap reaches the row's current view model, whichever that is by then.
    const auto run = [this](std::function<void()> PaymentCardControlVM::*action) {
        return [this, action](const rx::Unit&) {
            const auto row = ViewModel();
            const std::function<void()> command = row ? (*row).*action : nullptr;
            if (command) {
                command();
            }
        };
    };
    _editButton->Clicked().Subscribe(taps_, run(&PaymentCardControlVM::EditButtonClicked));
    _deleteButton->Clicked().Subscribe(taps_, run(&PaymentCardControlVM::DeleteButtonClicked));
    _setAsDefaultButton->Clicked().Subscribe(taps_, run(&PaymentCardControlVM::SetAsDefaultClicked));
    _rowButton->Clicked().Subscribe(taps_, run(&PaymentCardControlVM::RowClicked));
}

void PaymentCardControl::OnHidden() {
    taps_.Clear();
    CustomControl<PaymentCardControlVM>::OnHidden();
}

void PaymentCardControl::OnViewModelChanged(const std::shared_ptr<PaymentCardControlVM>& oldValue,
                                            const std::shared_ptr<PaymentCardControlVM>& newValue) {
    (void)oldValue;
    _editorHost->SetViewModel(newValue ? newValue->EditNameVM.Value() : nullptr);
}

void PaymentCardControl::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    PaymentCardControlVM& vm = *ViewModel();
    // Only a card that can be picked answers a tap with the pressed look.
    _rowButton->SetInteractable(static_cast<bool>(vm.RowClicked));
    vm.Name.Subscribe(bindings, [this](const QString& name) { _nameText->SetText(PaymentCardText::ShownName(name)); });
    vm.Type.Subscribe(bindings, [this](const QString& type) {
        scene::Scene* scene = GetScene();
        if (!scene) {
            return;
        }
        // The brand picture arrives a frame later; a newer type replaces a picture still on its way.
        const QString path = PaymentCardText::BrandPicture(type);
        brandLoad_.Set(scene->GetResources().LoadTextureAsync(path).Subscribe(
            [this](const std::optional<scene::Texture>& texture) {
                if (texture) {
                    _brandImage->SetTexture(*texture);
                }
            }));
    });
    bindings.Add(rx::Disposable([this] { brandLoad_.Set({}); }));
    vm.Pan.Subscribe(bindings,
                     [this](const QString& pan) { _numberText->SetText(PaymentCardText::MaskedNumber(pan)); });
    rx::CombineLatest(vm.ExpirationMonth.AsObservable(), vm.ExpirationYear.AsObservable())
        .Subscribe(bindings, [this](const std::tuple<QString, QString>& expiry) {
            _expiryText->SetText(PaymentCardText::Expiry(std::get<0>(expiry), std::get<1>(expiry)));
        });
    vm.IsDefault.Subscribe(bindings, [this](bool isDefault) {
        _setAsDefaultButton->Object()->SetActive(!isDefault);
        _checkMark->SetActive(isDefault);
        _defaultLabel->SetActive(isDefault);
    });
    vm.ShouldShowDefaultStateFooter.Subscribe(bindings, [this](bool show) {
        _footer->SetActive(show);
        const double height = show ? HeightWithFooter : HeightWithoutFooter;
        _cardRect->SetSizeDelta({_cardRect->SizeDelta().x(), height});
        if (auto* element = _cardRect->GetComponent<layout::LayoutElement>()) {
            element->SetMinHeight(height);
            element->SetPreferredHeight(height);
        }
    });
    vm.EditState.Subscribe(bindings, [this](PaymentCardControlEditState state) { ShowEditState(state); });
}

void PaymentCardControl::ShowEditState(PaymentCardControlEditState state) {
    const bool renaming = state == PaymentCardControlEditState::EnabledEditingName;
    _nameText->Object()->SetActive(!renaming);
    _editButton->Object()->SetActive(state == PaymentCardControlEditState::Enabled);
    _expiryHeader->SetActive(!renaming);
    _editorHost->Object()->SetActive(renaming);
    if (!renaming) {
        // While renaming, the delete button keeps the state it had.
        _deleteButton->Object()->SetActive(state == PaymentCardControlEditState::Enabled);
    }
}

}  // namespace varnholm
