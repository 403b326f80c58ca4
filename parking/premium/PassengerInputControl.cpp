/*
 * Drives one passenger card on screen. View-model changes reach the labels, visibility and colours
 * through the bindings, while typing and clicks go back through subscriptions made when the card
 * is shown. The input fields are filled when a view model arrives and no binding rewrites them, so
 * typing is not disturbed by its own echo. Mode and e-mail changes alter which parts are visible
 * and therefore also ask for a new layout. Bindings, input and animations have separate
 * disposables because they end at different times.
 */
#include "parking/premium/PassengerInputControl.h"

#include "parking/common/ParkingAnimations.h"
#include "parking/common/ParkingTexts.h"
#include "platform/rx/CombineLatest.h"
#include "platform/rx/DistinctUntilChanged.h"
#include "platform/rx/Timer.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/Format.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/ValueTween.h"
#include "shell/navigation/ViewManager.h"
#include "shell/util/AsyncUtils.h"
#include "ui/styles/ColorDefinitions.h"

namespace varnholm {
namespace {

void SetActive(scene::SceneObject* object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

}  // namespace

void PassengerInputControl::OnCreated() {
    CustomControl::OnCreated();
    // The colours to come back to after a flash: the template's, whatever a flash left behind.
    firstNamePlaceholderColor_ = _firstNameInput->Placeholder() ? _firstNameInput->Placeholder()->Color() : QColor();
    lastNamePlaceholderColor_ = _lastNameInput->Placeholder() ? _lastNameInput->Placeholder()->Color() : QColor();
    emailTextColor_ = _emailInput->TextColor();
}

// Seeds the three fields from the new model, an absent text becoming an empty one. Without a new
// model the fields keep what they have.
void PassengerInputControl::OnViewModelChanged(const std::shared_ptr<PassengerInputViewModel>& oldValue,
                                               const std::shared_ptr<PassengerInputViewModel>& newValue) {
    (void)oldValue;
    if (!newValue) {
        return;
    }
    _firstNameInput->SetText(newValue->FirstName.Value().value_or(QString()));
    _lastNameInput->SetText(newValue->LastName.Value().value_or(QString()));
    _emailInput->SetText(newValue->Email.Value().value_or(QString()));
    _addButtonHost->SetViewModel(newValue->AddButtonVM);
}

// Needs a view model to be set, since it is used here without a check. The subscriptions belong to
// the caller's `bindings`, not to this control's own disposables.
void PassengerInputControl::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    const auto& model = ViewModel();
    model->Email.Subscribe(
        bindings, [this](const std::optional<QString>& email) { _emailLabel->SetText(email.value_or(QString())); });
    model->Mode.Subscribe(bindings, [this](PassengerInputMode mode) { ApplyMode(mode); });
    model->PassengerNumber.Subscribe(bindings, [this](int number) {
        // The delete button depends on number and mode together, so both bindings check it again:
        // when the card before it goes, card 2 becomes card 1.
        CheckIfDisableDeleteButton();
        // "Passenger 2" in the traveller's own language.
        _passengerNumberLabel->SetText(text::Format(
            ParkingTexts::Text(QStringLiteral("Parking.PremiumLane.PassengerNumber")), QString::number(number)));
    });
    rx::CombineLatest(model->PassengerNumber.AsObservable(), model->FirstName.AsObservable(),
                      model->LastName.AsObservable())
        .Subscribe(bindings, [this](const std::tuple<int, std::optional<QString>, std::optional<QString>>& name) {
            // Number 2 with the names A and B reads "2.  A B". Both names go in through one arg
            // call, so a first name containing "%3" is not mistaken for the place of the last
            // name.
            _nameLabel->SetText(QStringLiteral("%1.  %2 %3")
                                    .arg(std::get<0>(name))
                                    .arg(std::get<1>(name).value_or(QString()), std::get<2>(name).value_or(QString())));
        });
    model->Validity.AsObservable().Subscribe(bindings, [this](PassengerInputValidity validity) {
        if (validity == PassengerInputValidity::None && !ViewModel()) {
            return;
        }
        if (!HasFlag(validity, PassengerInputValidity::FirstNameValid) && _firstNameInput->Placeholder()) {
            auto* text = _firstNameInput->Placeholder();
            FlashText(
                QStringLiteral("first"), [text] { return text->Color(); }, [text](QColor c) { text->SetColor(c); });
        }
        if (!HasFlag(validity, PassengerInputValidity::LastNameValid) && _lastNameInput->Placeholder()) {
            auto* text = _lastNameInput->Placeholder();
            FlashText(
                QStringLiteral("last"), [text] { return text->Color(); }, [text](QColor c) { text->SetColor(c); });
        }
        // ValidateInput withholds this flag for a non-blank address that fails the pattern, so
        // there is typed text to colour. The name flags are withheld for empty fields, where the
        // placeholder is what can be seen.
        if (!HasFlag(validity, PassengerInputValidity::EmailValid)) {
            auto* input = _emailInput;
            FlashText(
                QStringLiteral("email"), [input] { return input->TextColor(); },
                [input](QColor c) { input->SetTextColor(c); });
        }
    });
    (model->HasEmail.AsObservable() | rx::DistinctUntilChanged()).Subscribe(bindings, [this](bool hasEmail) {
        // The add-email button and the e-mail block take turns: one is shown exactly when the
        // other is hidden. Their sizes may differ, hence the layout refresh at the end.
        SetActive(_addEmailButton->Object(), !hasEmail);
        SetActive(_emailExplanationObject, hasEmail);
        SetActive(_emailInput->Object(), hasEmail);
        SetActive(_emailExplanationMargin, hasEmail);
        SetActive(_emailInputMargin, hasEmail);
        RefreshLayout();
    });
}

// Switches the card between its editing and viewing faces. AddMode and EditMode look alike here;
// they differ in the rule for the delete button.
void PassengerInputControl::ApplyMode(PassengerInputMode mode) {
    CheckIfDisableDeleteButton();
    const bool viewing = mode == PassengerInputMode::ViewMode;
    scene::SceneObject* place = viewing ? _deleteButtonViewPosition : _deleteButtonEditPosition;
    // There is one delete button for both faces; it is moved by copying the anchors and position
    // of a marker object. If the marker or the button's object is absent, it stays where it is.
    if (place && _deleteButton->Object()) {
        _deleteButton->Object()->SetAnchorMin(place->AnchorMin());
        _deleteButton->Object()->SetAnchorMax(place->AnchorMax());
        _deleteButton->Object()->SetAnchoredPosition(place->AnchoredPosition());
    }
    SetActive(_passengerNumberLabel->Object(), !viewing);
    // The fade starts from the present alpha, so a mode change in the middle of a fade does not
    // make the border jump.
    ParkingAnimations::Fade(_borderHighlight, _borderHighlight->Alpha(), viewing ? 0 : 1, 0.3, animations_);
    SetActive(_editModeContainer, !viewing);
    SetActive(_viewModeContainer, viewing);
    const auto& model = ViewModel();
    // The address is read when a mode is applied, not while it is typed; saving changes the mode
    // and so brings the label up to date. An address of blanks leaves the label hidden.
    SetActive(_emailLabel->Object(),
              model->HasEmail.Value() && !model->Email.Value().value_or(QString()).trimmed().isEmpty());
    RefreshLayout();
}

void PassengerInputControl::RefreshLayout() {
    // The card's size follows what it shows; one frame later the stack measures it again.
    if (const auto manager = ViewManager::Instance(); manager && Object()) {
        // The callback holds a scene pointer to the object instead of `this`, and tests it again
        // when the timer fires, as the card may have gone by then.
        rx::Timer(manager->GetClock(), std::chrono::milliseconds(1))
            .Subscribe(animations_, [object = scene::ScenePtr<scene::SceneObject>(Object())](std::int64_t) {
                // Switching off and on makes the layout measure the card anew. The check keeps a
                // card that was hidden in the meantime from being shown by this.
                if (object && object->IsSelfActive()) {
                    object->SetActive(false);
                    object->SetActive(true);
                }
            });
    }
}

// Runs 0.3 s to red, 0.3 s of rest and 0.3 s back, 0.9 s in all. `name` picks the running flash
// and the colour to return to; anything but "first" and "last" returns to the e-mail colour.
void PassengerInputControl::FlashText(const QString& name, std::function<QColor()> get,
                                      std::function<void(QColor)> set) {
    // An earlier flash of the same text is stopped first, otherwise two sequences would set its
    // colour at once.
    if (const auto running = flashes_.find(name); running != flashes_.end() && running->second) {
        running->second->Kill();
    }
    const QColor original = name == QStringLiteral("first")  ? firstNamePlaceholderColor_
                            : name == QStringLiteral("last") ? lastNamePlaceholderColor_
                                                             : emailTextColor_;
    const QColor red = ColorDefinitions::Instance().GetColor(ColorName::RemarkRed);
    const auto setter = [set](const QColor& color) { set(color); };
    auto sequence = tween::MakeSequence();
    sequence->Append(tween::To<QColor>(get, setter, red, tween::Seconds(0.3)))
        .AppendInterval(tween::Seconds(0.3))
        .Append(tween::To<QColor>(get, setter, original, tween::Seconds(0.3)));
    flashes_[name] = sequence;
    (void)AsyncUtils::PlayAt60FPS(sequence, animations_);
}

// Hides the delete button for card 1 in EditMode. Card 1 in AddMode or ViewMode keeps it, and so
// does card 2 in any mode.
void PassengerInputControl::CheckIfDisableDeleteButton() {
    const auto& model = ViewModel();
    if (!model) {
        return;
    }
    SetActive(_deleteButton->Object(),
              !(model->PassengerNumber.Value() == 1 && model->Mode.Value() == PassengerInputMode::EditMode));
}

void PassengerInputControl::OnShown() {
    CustomControl::OnShown();
    // Cleared before subscribing, so that being shown twice in a row does not leave two handlers
    // on one button. Clear, unlike Dispose, lets the same container be filled again.
    input_.Clear();
    _firstNameInput->ValueChanged().Subscribe(input_, [this](const QString& text) {
        // These handlers follow the card's visibility, not its binding, so each asks for the
        // current model when the event comes.
        if (ViewModel()) {
            ViewModel()->FirstName.SetValue(text);
        }
    });
    _lastNameInput->ValueChanged().Subscribe(input_, [this](const QString& text) {
        if (ViewModel()) {
            ViewModel()->LastName.SetValue(text);
        }
    });
    _emailInput->ValueChanged().Subscribe(input_, [this](const QString& text) {
        if (ViewModel()) {
            ViewModel()->Email.SetValue(text);
        }
    });
    _addEmailButton->Clicked().Subscribe(input_, [this](const rx::Unit&) {
        if (ViewModel()) {
            // The HasEmail binding then opens the field, and the model checks its save button
            // again.
            ViewModel()->HasEmail.SetValue(true);
        }
    });
    _editButton->Clicked().Subscribe(input_, [this](const rx::Unit&) {
        if (ViewModel()) {
            ViewModel()->EditPassenger();
        }
    });
    _deleteButton->Clicked().Subscribe(input_, [this](const rx::Unit&) {
        // The local pointer keeps the model alive during the call, even if the delete action takes
        // the card out of its list.
        if (const auto model = ViewModel()) {
            model->DeletePassenger();
        }
    });
}

void PassengerInputControl::OnHidden() {
    input_.Clear();
    CustomControl::OnHidden();
}

void PassengerInputControl::OnDestroying() {
    // Dispose is final here: whatever is added later is ended at once. The containers go before
    // the base class tears the control down.
    input_.Dispose();
    animations_.Dispose();
    CustomControl::OnDestroying();
}

}  // namespace varnholm
