#include "ui/controls/ButtonListItem.h"

#include "ui/controls/ControlTexts.h"

#include "shell/localisation/RelativeDateLabel.h"

namespace varnholm {

void ButtonListItem::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    ButtonListItemVM& vm = *ViewModel();
    vm.TextKey().Subscribe(bindings, [this](const QString& key) {
        text_->SetText(LanguageManagerExtensions::GetTextValueSafe(ControlTexts::Package(), key).value_or(QString()));
    });
    vm.ShowArrow().Subscribe(bindings, [this](const bool& show) { arrow_->SetEnabled(show); });
}

void ButtonListItem::OnCreated() {
    // The row stays tappable for its whole life and runs the action of the view model it shows then.
    buttonComponent_->Clicked().Subscribe(taps_, [this](const rx::Unit&) {
        if (const auto& vm = ViewModel(); vm && vm->OnClick) {
            const auto action = vm->OnClick;
            action();
        }
    });
}

}  // namespace varnholm
