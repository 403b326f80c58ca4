/*
 * Describes a passenger card as observable properties that the view binds to, plus the operations
 * its buttons call. The mode runs from AddMode to ViewMode on saving, and on to EditMode when the
 * saved card is edited. Validity is a set of bits, combined and tested with the two operators
 * below.
 */
#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "shell/binding/ICustomControlViewModel.h"
#include "ui/controls/ButtonControlViewModel.h"
#include "ui/layout/StackLayoutViewModel.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace varnholm {

// AddMode is a card not saved yet, EditMode one reopened by EditPassenger.
enum class PassengerInputMode { AddMode = 0, EditMode = 1, ViewMode = 2 };

/// Which fields of a passenger card are filled in correctly.
enum class PassengerInputValidity { None = 0, FirstNameValid = 1, LastNameValid = 2, EmailValid = 4 };

constexpr PassengerInputValidity operator|(PassengerInputValidity a, PassengerInputValidity b) {
    return static_cast<PassengerInputValidity>(static_cast<int>(a) | static_cast<int>(b));
}
// True when all bits of `flag` are present, not just one: value 5 against flag 3 gives 1, so the
// answer is false. Testing for None is true for any value.
constexpr bool HasFlag(PassengerInputValidity value, PassengerInputValidity flag) {
    return (static_cast<int>(value) & static_cast<int>(flag)) == static_cast<int>(flag);
}

/// One premium-lane passenger card: edited, then saved to show the name and e-mail.
class PassengerInputViewModel : public ICustomControlViewModel {
public:
    using Text = std::optional<QString>;

    PassengerInputViewModel(Text firstName, Text lastName, const std::shared_ptr<StackLayoutViewModel>& passengers);
    PassengerInputViewModel(Text firstName, Text lastName, Text email, PassengerInputMode mode,
                            const std::shared_ptr<StackLayoutViewModel>& passengers);

    rx::ReactiveProperty<PassengerInputMode> Mode{PassengerInputMode::AddMode};
    rx::ReactiveProperty<Text> FirstName;
    rx::ReactiveProperty<Text> LastName;
    rx::ReactiveProperty<Text> Email;
    // Whether the e-mail field is open, kept apart from Email because an opened field may still be
    // empty.
    rx::ReactiveProperty<bool> HasEmail{false};
    const std::shared_ptr<ButtonControlViewModel> AddButtonVM;
    /// 1-based place in the list; 0 outside it.
    rx::ReactiveProperty<int> PassengerNumber{0};
    // Set from outside; while it is empty, DeletePassenger does nothing.
    std::function<void(const std::shared_ptr<PassengerInputViewModel>&)> DeleteAction;
    /// Each value makes the card flash the fields whose flag is missing.
    rx::BehaviorSubject<PassengerInputValidity> Validity{PassengerInputValidity::None};

    static PassengerInputValidity ValidateInput(const Text& firstName, const Text& lastName, const Text& email);

    void OnAddButtonDisabledClicked();
    void ViewPassenger();
    void EditPassenger();
    void DeletePassenger();

private:
    void UpdateSaveButton();

    // Weak, because the list's children own the cards and a strong pointer back would be a cycle.
    std::weak_ptr<StackLayoutViewModel> passengers_;
    // Declared last and so destroyed first, before the properties its callbacks read.
    rx::CompositeDisposable subscriptions_;
};

}  // namespace varnholm
