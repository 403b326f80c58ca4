#include "account/cards/PaymentCardControlVM.h"

#include "account/cards/PaymentCardText.h"

namespace varnholm {

PaymentCardControlVM::PaymentCardControlVM(const PaymentCard& card, bool showFooter)
    : TokenId(card.TokenId),
      Name(PaymentCardText::NameOrType(card.CardName, card.Type)),
      Type(card.Type),
      Pan(card.Pan),
      ExpirationYear(card.ExpireYear),
      ExpirationMonth(card.ExpireMonth),
      IsDefault(card.IsDefault),
      ShouldShowDefaultStateFooter(showFooter) {
    auto editor = std::make_shared<InputFieldControlViewModel>(QString(), false, false);
    editor->HorizontalAlignment().SetValue(HorizontalAlignment::Stretch);
    editor->VerticalAlignment().SetValue(VerticalAlignment::Stretch);
    editor->Icon.SetValue(QString::fromLatin1(ClearIcon));
    editor->IsIconClickable.SetValue(true);
    editor->IconButtonVM.SetValue(std::make_shared<IconButtonControlViewModel>(
        QString(), QString::fromLatin1(ClearIcon), [this] { EditBoxClearClicked(); }));
    EditNameVM.SetValue(std::move(editor));
    EditButtonClicked = [this] { EnterEditMode(); };
}

PaymentCardControlVM::PaymentCardControlVM(const PaymentCard& card, std::function<void()> deleteAction,
                                           std::function<void()> setAsDefaultAction)
    : PaymentCardControlVM(card, true) {
    DeleteButtonClicked = std::move(deleteAction);
    SetAsDefaultClicked = std::move(setAsDefaultAction);
}

PaymentCard PaymentCardControlVM::ToPaymentCard() const {
    PaymentCard card;
    card.CardName = Name.Value();
    card.ExpireMonth = ExpirationMonth.Value();
    card.ExpireYear = ExpirationYear.Value();
    card.IsDefault = IsDefault.Value();
    card.Pan = Pan.Value();
    card.TokenId = TokenId.Value();
    card.Type = Type.Value();
    return card;
}

void PaymentCardControlVM::EnterEditMode() {
    EditState.SetValue(PaymentCardControlEditState::EnabledEditingName);
    const std::shared_ptr<InputFieldControlViewModel> editor = EditNameVM.Value();
    editor->Text.SetValue(Name.Value());
    editor->HasFocus.SetValueAndForceNotify(true);
    nameAtRenameStart_ = Name.Value();
    editWatch_ =
        editor->Text.Subscribe([this](const QString& text) { IsNameEdited.SetValue(text != nameAtRenameStart_); });
}

void PaymentCardControlVM::EditBoxClearClicked() {
    const std::shared_ptr<InputFieldControlViewModel> editor = EditNameVM.Value();
    editor->Text.SetValue(QString());
    editor->HasFocus.SetValueAndForceNotify(true);
}

}  // namespace varnholm
