/*
 * Holds the state of one passenger card and decides when it may be saved. Each change to a name,
 * the address or HasEmail recomputes whether the save button is enabled. A click on the enabled
 * button moves the card to ViewMode, while a click on the disabled one publishes which fields
 * pass, for the view to flash the rest. The card finds its number and its own shared pointer by
 * looking itself up in the list it belongs to.
 */
#include "parking/premium/PassengerInputViewModel.h"

#include "ui/forms/Validation.h"
#include "ui/styles/ButtonStylePresets.h"

namespace varnholm {
namespace {

/// The card's save button: the hollow preset, in the size of the card's own texts.
HollowBlueButtonStyle SaveButtonStyle() {
    HollowBlueButtonStyle style(QStringLiteral("Parking.PremiumLane.SavePassenger"));
    style.FontSize = 14;
    return style;
}

}  // namespace

PassengerInputViewModel::PassengerInputViewModel(Text firstName, Text lastName,
                                                 const std::shared_ptr<StackLayoutViewModel>& passengers)
    : FirstName(std::move(firstName)),
      LastName(std::move(lastName)),
      AddButtonVM(std::make_shared<ButtonControlViewModel>(SaveButtonStyle())),
      passengers_(passengers) {
    AddButtonVM->HorizontalAlignment().SetValue(HorizontalAlignment::Stretch);
    AddButtonVM->VerticalAlignment().SetValue(VerticalAlignment::Stretch);
    // The actions hold a bare `this`: the card owns the button, and an owning pointer here would
    // form a cycle that keeps both alive. They may therefore run only while the card exists.
    AddButtonVM->OnClickAction = [this] { ViewPassenger(); };
    AddButtonVM->OnDisabledClickAction = [this] { OnAddButtonDisabledClicked(); };
    if (passengers) {
        // Numbers are worked out again when the number of children changes. If the first of three
        // cards goes, the card at index 1 moves to index 0 and its number drops from 2 to 1; the
        // removed card no longer finds itself and gets 0.
        passengers->Children.ObserveCountChanged().Subscribe(subscriptions_, [this](std::size_t) {
            const auto list = passengers_.lock();
            int number = 0;
            if (list) {
                const auto& items = list->Children.Items();
                for (std::size_t i = 0; i < items.size(); ++i) {
                    if (items[i].get() == this) {
                        number = static_cast<int>(i) + 1;
                    }
                }
            }
            PassengerNumber.SetValue(number);
        });
    }
    // Generic, because the same handler receives optional texts and the bool of HasEmail; it
    // ignores the value and reads all the properties afresh.
    const auto update = [this](const auto&) { UpdateSaveButton(); };
    FirstName.Subscribe(subscriptions_, update);
    LastName.Subscribe(subscriptions_, update);
    Email.Subscribe(subscriptions_, update);
    HasEmail.Subscribe(subscriptions_, update);
}

PassengerInputViewModel::PassengerInputViewModel(Text firstName, Text lastName, Text email, PassengerInputMode mode,
                                                 const std::shared_ptr<StackLayoutViewModel>& passengers)
    : PassengerInputViewModel(std::move(firstName), std::move(lastName), passengers) {
    // Worked out before the next line moves `email` away. A blank address counts as none, so the
    // card starts with its add-email button.
    HasEmail.SetValue(email && !email->trimmed().isEmpty());
    Email.SetValue(std::move(email));
    Mode.SetValue(mode);
}

// Builds the set of passed fields. Both names present and an address that fails the pattern give 1
// | 2 = 3; a blank address passes as well, giving 7, since the e-mail is optional.
PassengerInputValidity PassengerInputViewModel::ValidateInput(const Text& firstName, const Text& lastName,
                                                              const Text& email) {
    PassengerInputValidity validity = PassengerInputValidity::None;
    if (!firstName.value_or(QString()).isEmpty()) {
        validity = validity | PassengerInputValidity::FirstNameValid;
    }
    if (!lastName.value_or(QString()).isEmpty()) {
        validity = validity | PassengerInputValidity::LastNameValid;
    }
    const QString mail = email.value_or(QString());
    if (mail.trimmed().isEmpty() || Validation::EmailValidationRegex().match(mail).hasMatch()) {
        validity = validity | PassengerInputValidity::EmailValid;
    }
    return validity;
}

void PassengerInputViewModel::UpdateSaveButton() {
    const PassengerInputValidity validity = ValidateInput(FirstName.Value(), LastName.Value(), Email.Value());
    // The address counts only while its field is open. A validity of 3 enables the button when
    // HasEmail is false, but not when it is true, as 7 is then needed.
    const PassengerInputValidity needed =
        HasEmail.Value() ? PassengerInputValidity::FirstNameValid | PassengerInputValidity::LastNameValid |
                               PassengerInputValidity::EmailValid
                         : PassengerInputValidity::FirstNameValid | PassengerInputValidity::LastNameValid;
    AddButtonVM->IsEnabled.SetValue(HasFlag(validity, needed));
}

void PassengerInputViewModel::OnAddButtonDisabledClicked() {
    Validity.OnNext(ValidateInput(FirstName.Value(), LastName.Value(), Email.Value()));
}

void PassengerInputViewModel::ViewPassenger() {
    // Checks the names itself, so a call that does not come from the enabled button cannot save a
    // nameless card.
    if (!FirstName.Value().value_or(QString()).isEmpty() && !LastName.Value().value_or(QString()).isEmpty()) {
        Mode.SetValue(PassengerInputMode::ViewMode);
    }
}

void PassengerInputViewModel::EditPassenger() {
    AddButtonVM->TextKey().SetValue(QStringLiteral("Parking.PremiumLane.SavePassenger"));
    Mode.SetValue(PassengerInputMode::EditMode);
}

void PassengerInputViewModel::DeletePassenger() {
    if (DeleteAction) {
        // The action is copied so that it outlives a change to DeleteAction during the call.
        const auto action = DeleteAction;
        const auto list = passengers_.lock();
        if (!list) {
            return;
        }
        for (const ViewModelPtr& item : list->Children.Items()) {
            if (item.get() == this) {
                // The cast yields a further owning pointer for the action to use. Returning
                // straight afterwards matters, because the action may change the list being
                // walked.
                action(std::static_pointer_cast<PassengerInputViewModel>(item));
                return;
            }
        }
    }
}

}  // namespace varnholm
