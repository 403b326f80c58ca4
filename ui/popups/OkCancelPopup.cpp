/*
 * Fills a panel with a coloured header, hosted content and cancel and done buttons from its view
 * model. Texts and colours are read once at binding, while the panel height keeps following its
 * property. Clicks go back to the view model as a declined or confirmed selection.
 */
#include "ui/popups/OkCancelPopup.h"

#include "ui/controls/ControlTexts.h"
#include "ui/styles/ColorDefinitions.h"

#include "shell/util/AsyncResult.h"

namespace varnholm {

void OkCancelPopup::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    OkCancelPopupControlViewModel& vm = *ViewModel();
    ColorDefinitions& palette = ColorDefinitions::Instance();
    _header->SetColor(palette.GetColor(vm.HeaderColor));
    _title->SetColor(palette.GetColor(vm.TitleColor));
    _title->SetText(ControlTexts::Translate(vm.TitleKey));
    _cancelText->SetText(ControlTexts::Translate(vm.CancelKey));
    _doneText->SetText(ControlTexts::Translate(vm.AcceptKey));
    _cancelText->SetColor(palette.GetColor(vm.ButtonColor));
    _doneText->SetColor(palette.GetColor(vm.ButtonColor));
    vm.PopupHeight.Subscribe(bindings, [this](const float& height) {
        // Only the height is replaced; the panel keeps its current width.
        _panel->SetSizeDelta({_panel->SizeDelta().x(), double(height)});
    });
    _content->SetViewModel(vm.Content);
    // The click handlers hold the view model weakly, so they do not prolong its life, and a click
    // after it has gone is ignored.
    const std::weak_ptr<OkCancelPopupControlViewModel> weak = ViewModel();
    _cancelButton->Clicked().Subscribe(bindings, [weak](const rx::Unit&) {
        if (const auto popup = weak.lock()) {
            popup->DeclineSelection();
        }
    });
    _doneButton->Clicked().Subscribe(bindings, [weak](const rx::Unit&) {
        if (const auto popup = weak.lock()) {
            popup->ConfirmSelection();
        }
    });
}

// Opening and closing have no animation, so a finished result is returned and callers waiting on
// it can go on.
AsyncHandle<> OkCancelPopup::OpenAnimation() {
    return AsyncResult<>::CompletedResult();
}

AsyncHandle<> OkCancelPopup::CloseAnimation() {
    return AsyncResult<>::CompletedResult();
}

}  // namespace varnholm
