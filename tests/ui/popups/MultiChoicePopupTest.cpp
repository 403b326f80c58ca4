/*
 * Checks the popup's view model alone: which buttons its constructors create, in what order, and
 * which result each action sends through ClosedWithResult. Clicks are made by calling
 * OnClickAction directly, so no scene is needed.
 */
#include "ui/controls/ButtonControlViewModel.h"
#include "ui/popups/MultiChoicePopupVM.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

std::shared_ptr<ButtonControlViewModel> ButtonAt(const MultiChoicePopupVM& popup, std::size_t index) {
    // The cast gives null if the child is not a button, and callers use the result unchecked, so
    // pass only indices of buttons the constructor made.
    return std::dynamic_pointer_cast<ButtonControlViewModel>(popup.ButtonsVm.Value()->Children[index]);
}

TEST(MultiChoicePopupTest, TwoButtonsCancelThenAcceptAndBackDismisses) {
    // The delete confirmations: message, cancel, accept, no title.
    MultiChoicePopupVM popup(QStringLiteral("Cards.Delete.Message"), QStringLiteral("Generic.Button.No"),
                             QStringLiteral("Generic.Button.Yes"), std::nullopt);
    std::vector<PopupResult> results;
    auto subscription = popup.ClosedWithResult().Subscribe([&](const PopupResult& r) { results.push_back(r); });
    EXPECT_FALSE(popup.TitleKey.Value().has_value());
    EXPECT_EQ(ButtonAt(popup, 0)->TextKey().Value(), QStringLiteral("Generic.Button.No"));
    // The popup does not stop after its first result, which lets one instance show all three
    // outcomes in order.
    ButtonAt(popup, 0)->OnClickAction();
    ButtonAt(popup, 1)->OnClickAction();
    popup.OnBackPressed();
    EXPECT_EQ(results, (std::vector<PopupResult>{PopupResult::Cancel, PopupResult::Ok, PopupResult::Indeterminate}));
    EXPECT_EQ(popup.ButtonsVm.Value()->Spacing.Value(), 16);
}

TEST(MultiChoicePopupTest, OneButtonFormsAndTheYesNoStyle) {
    MultiChoicePopupVM titled(QStringLiteral("Update.Message"), QStringLiteral("Generic.Button.Ok"),
                              QStringLiteral("Update.Title"));
    EXPECT_EQ(titled.TitleKey.Value(), QStringLiteral("Update.Title"));
    EXPECT_EQ(titled.ButtonsVm.Value()->MinimumSize.Value(), MultiChoicePopupVM::DefaultButtonSize);

    MultiChoicePopupVM locked(YesNoPopupStyle(QStringLiteral("Poista kortti?"), QStringLiteral("Varmastiko?"),
                                              QStringLiteral("Kyllä"), QStringLiteral("Ei")),
                              false);
    std::vector<PopupResult> results;
    auto subscription = locked.ClosedWithResult().Subscribe([&](const PopupResult& r) { results.push_back(r); });
    locked.OnBackPressed();  // not dismissable
    EXPECT_TRUE(results.empty());
    // The style takes the yes text before the no text, yet the no button comes first in the row.
    // Literal texts leave the key empty.
    EXPECT_EQ(ButtonAt(locked, 0)->Text().Value(), QStringLiteral("Ei"));
    EXPECT_FALSE(ButtonAt(locked, 0)->TextKey().Value().has_value());
    // One click must still give exactly one result after this call; an action hooked up twice
    // would add a second entry.
    locked.HookupYesNoButtons();
    ButtonAt(locked, 1)->OnClickAction();
    EXPECT_EQ(results, std::vector<PopupResult>{PopupResult::Ok});
}

TEST(MultiChoicePopupTest, AButtonOutlivingItsPopupDoesNothing) {
    std::shared_ptr<ButtonControlViewModel> accept;
    {
        MultiChoicePopupVM popup(QStringLiteral("m"), QStringLiteral("a"));
        // The shared pointer keeps the button alive past the popup's scope, so its action must
        // cope with a popup that is already destroyed.
        accept = ButtonAt(popup, 0);
    }
    accept->OnClickAction();
}

}  // namespace
}  // namespace varnholm
