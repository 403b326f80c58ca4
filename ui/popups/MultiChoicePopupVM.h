#pragma once

#include "ui/layout/StackLayoutViewModel.h"
#include "ui/popups/PopupControlViewModel.h"

#include "shell/popups/OverlayManager.h"

#include <memory>
#include <optional>

namespace varnholm {

/// The title, message and buttons of a multiple-choice popup; each text is a literal or a key.
struct IMultiChoicePopupStyle {
    std::optional<QString> TitleText;
    std::optional<QString> TitleKey;
    std::optional<QString> MessageKey;
    std::optional<QString> MessageText;
    std::shared_ptr<StackLayoutViewModel> ButtonsVm;
};

/// Nothing set.
struct MultiChoicePopupStyle : IMultiChoicePopupStyle {};

/// Literal title and message with "no" then "yes" buttons; the popup's yes/no wiring relies on that order.
struct YesNoPopupStyle : MultiChoicePopupStyle {
    YesNoPopupStyle(QString titleText, QString messageText, QString yesText, QString noText);
};

/// A message or a question with one or two buttons, or a row of buttons a style builds.
/// It is also the host's one-button message popup.
class MultiChoicePopupVM : public ResultPopupControlViewModel<PopupResult, IMessagePopupViewModel> {
public:
    static constexpr Size2D DefaultButtonSize{83, 34};

    explicit MultiChoicePopupVM(const IMultiChoicePopupStyle& style, bool allowDismiss = true);
    /// A message with one accepting button.
    MultiChoicePopupVM(QString messageKey, QString acceptKey);
    /// A message with one accepting button, under a title.
    MultiChoicePopupVM(QString messageKey, QString acceptKey, QString titleKey);
    /// A message with cancelling and accepting buttons, in that order; the title may be absent.
    MultiChoicePopupVM(QString messageKey, QString cancelKey, QString acceptKey, std::optional<QString> titleKey);

    rx::ReactiveProperty<std::optional<QString>> TitleText;
    rx::ReactiveProperty<std::optional<QString>> TitleKey;
    rx::ReactiveProperty<std::optional<QString>> MessageKey;
    rx::ReactiveProperty<std::optional<QString>> MessageText;
    rx::ReactiveProperty<std::shared_ptr<StackLayoutViewModel>> ButtonsVm;

    void Accept() { Close(PopupResult::Ok); }
    void Cancel() { Close(PopupResult::Cancel); }
    /// Makes the first of a style's buttons cancel and the second accept, when both are buttons.
    MultiChoicePopupVM& HookupYesNoButtons();

    bool AllowDismiss() const override { return allowDismiss_; }
    void SetMessage(const QString& message) override { MessageText.SetValue(message); }

private:
    std::shared_ptr<StackLayoutViewModel> ButtonRow(std::vector<ViewModelPtr> buttons);
    /// A button's action that reaches this popup only while it lives: buttons may outlive it.
    std::function<void()> Action(void (MultiChoicePopupVM::*command)());

    bool allowDismiss_ = true;
    std::shared_ptr<MultiChoicePopupVM*> self_ = std::make_shared<MultiChoicePopupVM*>(this);
};

}  // namespace varnholm
