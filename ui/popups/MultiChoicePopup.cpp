/*
 * Binds a popup's title, message and button row to its view model. Title and message each come
 * from two properties, a literal and a key, so a change of either one resolves the pair again. The
 * button row can be replaced while the popup is bound, and its size subscription is replaced with
 * it.
 */
#include "ui/popups/MultiChoicePopup.h"

#include "ui/controls/ControlTexts.h"
#include "ui/popups/PopupTweens.h"

namespace varnholm {

// A literal wins even when it is empty; the key is translated only when there is no literal, and
// with neither the result is empty.
std::optional<QString> MultiChoicePopup::Resolve(const std::optional<QString>& text,
                                                 const std::optional<QString>& key) {
    if (text) {
        return text;
    }
    if (!key) {
        return std::nullopt;
    }
    return ControlTexts::Translate(*key);
}

void MultiChoicePopup::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    MultiChoicePopupVM& vm = *ViewModel();
    const auto showTitle = [this, &vm] {
        const std::optional<QString> title = Resolve(vm.TitleText.Value(), vm.TitleKey.Value());
        // A title of nothing but spaces counts as absent, and its object is switched off rather
        // than left as an empty line.
        const bool shown = title && !title->trimmed().isEmpty();
        _title->SetText(shown ? *title : QString());
        if (scene::SceneObject* titleObject = _title->Object()) {
            titleObject->SetActive(shown);
        }
    };
    vm.TitleText.Subscribe(bindings, [showTitle](const std::optional<QString>&) { showTitle(); });
    vm.TitleKey.Subscribe(bindings, [showTitle](const std::optional<QString>&) { showTitle(); });

    const auto showMessage = [this, &vm] {
        _message->SetText(Resolve(vm.MessageText.Value(), vm.MessageKey.Value()).value_or(QString()));
    };
    vm.MessageText.Subscribe(bindings, [showMessage](const std::optional<QString>&) { showMessage(); });
    vm.MessageKey.Subscribe(bindings, [showMessage](const std::optional<QString>&) { showMessage(); });

    vm.ButtonsVm.Subscribe(bindings, [this](const std::shared_ptr<StackLayoutViewModel>& buttons) {
        if (!buttons) {
            return;
        }
        // The previous row's size subscription has to end here, or the old row would still be
        // watched after its replacement. A null row returns earlier and leaves the shown buttons
        // as they are.
        _buttonStackMinSizeBinding.Dispose();
        // A row without its own minimum size still gets buttons of a comfortable size.
        _buttonStackMinSizeBinding =
            buttons->MinimumSize.Subscribe([weak = std::weak_ptr(buttons)](const Size2D& size) {
                if (size == Size2D{}) {
                    if (const auto row = weak.lock()) {
                        row->MinimumSize.SetValue(MultiChoicePopupVM::DefaultButtonSize);
                    }
                }
            });
        _buttonContainer->SetViewModel(buttons);
    });
    // This subscription lives in a member so that it can be swapped per row; the binding's end
    // must therefore dispose it explicitly.
    bindings.Add(rx::Disposable([this] { _buttonStackMinSizeBinding.Dispose(); }));
}

AsyncHandle<> MultiChoicePopup::OpenAnimation() {
    return PopupTweens::DropIn(_popupRect, _popupCanvasGroup, playing_);
}

AsyncHandle<> MultiChoicePopup::CloseAnimation() {
    return PopupTweens::DropOut(_popupRect, _popupCanvasGroup, playing_);
}

}  // namespace varnholm
