/*
 * Builds the texts and button rows of message and question popups and connects the buttons to
 * Accept and Cancel. Popups made from keys get connected buttons at once, while a style brings its
 * own row, which HookupYesNoButtons can connect afterwards. Two-button rows put the cancelling
 * button first, and the connection goes by that position.
 */
#include "ui/popups/MultiChoicePopupVM.h"

#include "ui/controls/ButtonControlViewModel.h"
#include "ui/styles/ButtonStylePresets.h"

namespace varnholm {
namespace {

std::shared_ptr<ButtonControlViewModel> MakeButton(QString key, std::function<void()> onClick) {
    return std::make_shared<ButtonControlViewModel>(HollowBlueButtonStyle(std::move(key), std::move(onClick)));
}

}  // namespace

YesNoPopupStyle::YesNoPopupStyle(QString titleText, QString messageText, QString yesText, QString noText) {
    TitleText = std::move(titleText);
    MessageText = std::move(messageText);
    // The buttons get texts but no actions here; HookupYesNoButtons supplies those once a popup
    // exists.
    HollowBlueButtonStyle no;
    no.Text = std::move(noText);
    HollowBlueButtonStyle yes;
    yes.Text = std::move(yesText);
    StackLayoutStyle row;
    row.Children = {std::make_shared<ButtonControlViewModel>(no), std::make_shared<ButtonControlViewModel>(yes)};
    row.ChildAlignment = Anchor::UpperRight;
    row.Spacing = 16;
    row.Orientation = StackLayoutOrientation::Horizontal;
    row.ForceControlChildWidth = true;
    ButtonsVm = std::make_shared<StackLayoutViewModel>(row);
}

MultiChoicePopupVM::MultiChoicePopupVM(const IMultiChoicePopupStyle& style, bool allowDismiss)
    : TitleText(style.TitleText),
      TitleKey(style.TitleKey),
      MessageKey(style.MessageKey),
      MessageText(style.MessageText),
      ButtonsVm(style.ButtonsVm),
      allowDismiss_(allowDismiss) {}

MultiChoicePopupVM::MultiChoicePopupVM(QString messageKey, QString acceptKey) : MessageKey(std::move(messageKey)) {
    // The row is made in the body because Action reads self_, which is declared after ButtonsVm
    // and so is not yet constructed when ButtonsVm is initialized.
    auto row = ButtonRow({MakeButton(std::move(acceptKey), Action(&MultiChoicePopupVM::Accept))});
    row->MinimumSize.SetValue(DefaultButtonSize);
    ButtonsVm.SetValue(row);
}

// The second argument is the accept key here but the cancel key in the four-argument constructor.
// The title is set in the body because a delegating constructor cannot initialize members itself.
MultiChoicePopupVM::MultiChoicePopupVM(QString messageKey, QString acceptKey, QString titleKey)
    : MultiChoicePopupVM(std::move(messageKey), std::move(acceptKey)) {
    TitleKey.SetValue(std::move(titleKey));
}

MultiChoicePopupVM::MultiChoicePopupVM(QString messageKey, QString cancelKey, QString acceptKey,
                                       std::optional<QString> titleKey)
    : TitleKey(std::move(titleKey)), MessageKey(std::move(messageKey)) {
    ButtonsVm.SetValue(ButtonRow({MakeButton(std::move(cancelKey), Action(&MultiChoicePopupVM::Cancel)),
                                  MakeButton(std::move(acceptKey), Action(&MultiChoicePopupVM::Accept))}));
}

std::shared_ptr<StackLayoutViewModel> MultiChoicePopupVM::ButtonRow(std::vector<ViewModelPtr> buttons) {
    auto row = std::make_shared<StackLayoutViewModel>(std::move(buttons), StackLayoutOrientation::Horizontal);
    row->ChildAlignment.SetValue(Anchor::UpperRight);
    row->Spacing.SetValue(16);
    row->ForceControlChildWidth.SetValue(true);
    return row;
}

// The shared pointer self_ holds only this popup's address and owns no popup. When the popup is
// destroyed self_ goes too, the weak pointer no longer locks, and a late click does nothing.
// Nothing else may keep a lasting copy of self_, or that test would succeed too long.
std::function<void()> MultiChoicePopupVM::Action(void (MultiChoicePopupVM::*command)()) {
    return [weak = std::weak_ptr(self_), command] {
        if (const auto self = weak.lock()) {
            ((*self)->*command)();
        }
    };
}

MultiChoicePopupVM& MultiChoicePopupVM::HookupYesNoButtons() {
    const auto& row = ButtonsVm.Value();
    // A missing row or one with fewer than two children is left untouched, as is one whose first
    // two children are not both buttons. Otherwise their existing actions are replaced, and
    // further children keep theirs.
    if (!row || row->Children.Count() < 2) {
        return *this;
    }
    auto first = std::dynamic_pointer_cast<ButtonControlViewModel>(row->Children[0]);
    auto second = std::dynamic_pointer_cast<ButtonControlViewModel>(row->Children[1]);
    if (first && second) {
        first->OnClickAction = Action(&MultiChoicePopupVM::Cancel);
        second->OnClickAction = Action(&MultiChoicePopupVM::Accept);
    }
    return *this;
}

}  // namespace varnholm
