#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "services/backend/PaymentCardModels.h"
#include "shell/binding/IUIViewModel.h"
#include "ui/controls/InputFieldControlViewModel.h"

#include <functional>
#include <memory>

namespace varnholm {

enum class PaymentCardControlEditState { Disabled = 0, Enabled = 1, EnabledEditingName = 2 };

/// One stored card as a row, and the value handed back when the traveller picks a card.
class PaymentCardControlVM : public BaseUIViewModel {
public:
    static constexpr const char* ClearIcon = "Images/Icons/small-blue-x";

    /// The checkout popup's row; `showFooter` adds the default-card footer.
    PaymentCardControlVM(const PaymentCard& card, bool showFooter);
    /// The saved-cards screen's row, with its footer and the two actions (either may be null).
    PaymentCardControlVM(const PaymentCard& card, std::function<void()> deleteAction,
                         std::function<void()> setAsDefaultAction);

    rx::ReactiveProperty<int> TokenId;
    rx::ReactiveProperty<QString> Name;
    rx::ReactiveProperty<QString> Type;
    rx::ReactiveProperty<QString> Pan;
    rx::ReactiveProperty<QString> ExpirationYear;
    rx::ReactiveProperty<QString> ExpirationMonth;
    rx::ReactiveProperty<bool> IsDefault;
    rx::ReactiveProperty<PaymentCardControlEditState> EditState{PaymentCardControlEditState::Disabled};
    rx::ReactiveProperty<bool> ShouldShowDefaultStateFooter;
    rx::ReactiveProperty<std::shared_ptr<InputFieldControlViewModel>> EditNameVM;
    rx::ReactiveProperty<bool> IsNameEdited{false};
    std::function<void()> EditButtonClicked;
    std::function<void()> DeleteButtonClicked;
    std::function<void()> SetAsDefaultClicked;
    /// A tap on the card itself; null where the card cannot be picked.
    std::function<void()> RowClicked;

    /// The card as the checkout popup pays with it.
    PaymentCard ToPaymentCard() const;

    /// Starts renaming: the editor holds the current name and has the focus.
    void EnterEditMode();
    /// Empties the editor and keeps the focus in it.
    void EditBoxClearClicked();

private:
    QString nameAtRenameStart_;
    rx::Disposable editWatch_;
};

}  // namespace varnholm
