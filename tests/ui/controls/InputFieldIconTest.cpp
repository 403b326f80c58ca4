/*
 * Checks that the icon of an input field shows either as a tappable button or as a plain picture,
 * following the view model, and that a character rule filters typed keys. The view model is
 * changed after the field is built, so the first test covers switching in place as well as the
 * first look.
 */
#include "tests/ui/support/ControlKitFixture.h"
#include "ui/controls/InputFieldControlViewModel.h"
#include "ui/styles/InputFieldStyle.h"

#include "platform/widgets/Picture.h"

namespace varnholm {
namespace {

class InputFieldIconTest : public testing::ControlKitFixture {
protected:
    InputFieldIconTest() : ControlKitFixture(QStringLiteral(":/pictures/")) {}
};

TEST_F(InputFieldIconTest, AClickableIconIsAButtonAndAPlainOneAPicture) {
    int taps = 0;
    InputFieldStyle style;
    style.LabelLocalizedKey = QStringLiteral("Controls.Gallery.ShowPassword");
    style.Icon = QStringLiteral("ui/icon-eye");
    style.IsIconClickable = true;
    style.IconClicked = [&] { ++taps; };
    auto vm = std::make_shared<InputFieldControlViewModel>(style);
    scene::SceneObject* field = Build(vm);
    EXPECT_FALSE(field->Find(u"Icon")->IsSelfActive());
    scene::SceneObject* button = field->Find(u"IconButton");
    ASSERT_TRUE(button->IsSelfActive());
    harness_.Tap(*button);
    EXPECT_EQ(taps, 1);

    // The same field swaps its button for the picture; nothing is built again.
    vm->IsIconClickable.SetValue(false);
    harness_.Settle();
    EXPECT_FALSE(button->IsSelfActive());
    scene::SceneObject* icon = field->Find(u"Icon");
    EXPECT_TRUE(icon->IsSelfActive());
    EXPECT_TRUE(icon->GetComponent<widgets::Picture>()->HasSprite());

    // An empty name means no icon, so the picture is hidden too.
    vm->Icon.SetValue(QString());
    harness_.Settle();
    EXPECT_FALSE(icon->IsSelfActive());
}

TEST_F(InputFieldIconTest, ACharacterRuleKeepsOutWhatItForbids) {
    auto vm = std::make_shared<InputFieldControlViewModel>(QStringLiteral("Controls.Gallery.PromoCode"), false, true);
    vm->CharacterValidation.SetValue(CharacterValidation::Integer);
    Build(vm);
    // Nothing taps the field first, so it has to take keys as soon as it is built.
    harness_.TypeText(QStringLiteral("12a3"));
    harness_.Settle();
    // Only the forbidden letter is dropped. The digit after it still counts, so the result is
    // "123" and not "12".
    EXPECT_EQ(vm->Text.Value(), QStringLiteral("123"));
}

}  // namespace
}  // namespace varnholm
