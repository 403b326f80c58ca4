#include "app/ShellPopups.h"

#include "ui/controls/ButtonControlViewModel.h"
#include "ui/popups/MultiChoicePopupVM.h"
#include "ui/styles/ButtonStylePresets.h"

namespace varnholm {

std::shared_ptr<IResultPopupViewModel<PopupResult>> MakeUpdateDialog(const UpdateDialogContent& content) {
    MultiChoicePopupStyle style;
    style.TitleText = content.title;
    style.MessageText = content.message;
    StackLayoutStyle row;
    row.ChildAlignment = Anchor::UpperRight;
    row.Spacing = 16;
    row.Orientation = StackLayoutOrientation::Horizontal;
    row.ForceControlChildWidth = true;
    row.Children.push_back(std::make_shared<ButtonControlViewModel>(
        HollowBlueButtonStyle(QStringLiteral("ApplicationManager.UpdateRequiredDialog.Confirm"), content.onConfirm)));
    auto buttons = std::make_shared<StackLayoutViewModel>(row);
    style.ButtonsVm = buttons;
    auto dialog = std::make_shared<MultiChoicePopupVM>(style, !content.isForced);
    if (!content.isForced) {
        // The button may outlive the dialog it closes.
        buttons->Children.Add(std::make_shared<ButtonControlViewModel>(HollowBlueButtonStyle(
            QStringLiteral("ApplicationManager.UpdateRequiredDialog.Cancel"), [weak = std::weak_ptr(dialog)] {
                if (const auto self = weak.lock()) {
                    self->Cancel();
                }
            })));
    }
    return dialog;
}

std::shared_ptr<IMessagePopupViewModel> MakeMessagePopup() {
    return std::make_shared<MultiChoicePopupVM>(QString(), QStringLiteral("Generic.Button.Ok"));
}

}  // namespace varnholm
