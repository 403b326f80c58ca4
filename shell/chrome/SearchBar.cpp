/*
 * Opens, closes and empties the search field and passes its edits on as a stream. `Start` wires
 * the field, the clear button and the current screen; after that `Toggle` and every screen change
 * go through `TransitionIn` and `TransitionOut`. Both switch the object at once, without
 * animation, and keep `_active` in step, which `Toggle` relies on.
 */
#include "shell/chrome/SearchBar.h"

#include "platform/scene/SceneObject.h"
#include "shell/navigation/ViewManager.h"
#include "shell/screens/TransitionLibrary.h"

namespace varnholm {

void SearchBar::Start(ViewManager& manager) {
    if (_inputField) {
        QObject::connect(_inputField, &widgets::InputField::textChanged, this,
                         [this] { searchStream_.OnNext(_inputField->Text()); });
    }
    if (_clearButton) {
        _clearButton->Clicked().Subscribe(life_, [this](const rx::Unit&) {
            if (_inputField) {
                _inputField->SetText(QString());
                _inputField->ActivateInputField();  // the traveller types the next query straight away
            }
        });
    }
    // An empty key selects the default placeholder until a screen asks for another.
    SetPlaceholderText(QString());
    // At once and for every new screen: a screen never inherits an open search or an old query.
    manager.CurrentPresenter().Subscribe(life_, [this](const PresenterRef&) { TransitionOut(); });
}

void SearchBar::SetPlaceholderText(const QString& textKey) {
    if (_placeholderText) {
        _placeholderText->SetLocalizedKey(textKey.isEmpty() ? QString::fromLatin1(DefaultPlaceholderKey) : textKey);
    }
}

void SearchBar::Toggle() {
    if (_active) {
        TransitionOut();
    } else {
        TransitionIn();
    }
}

rx::Observable<TransitionArgs> SearchBar::TransitionIn() {
    _active = true;
    if (Object()) {
        Object()->SetActive(true);
    }
    if (_inputField) {
        _inputField->ActivateInputField();
    }
    return TransitionLibrary::ImmediateTransition();
}

rx::Observable<TransitionArgs> SearchBar::TransitionOut() {
    if (_inputField) {
        _inputField->DeactivateInputField();
    }
    if (Object()) {
        Object()->SetActive(false);
    }
    // The field is emptied even though it is hidden by now, so the next opening starts without the
    // old query.
    if (_inputField) {
        _inputField->SetText(QString());
    }
    _active = false;
    return TransitionLibrary::ImmediateTransition();
}

}  // namespace varnholm
