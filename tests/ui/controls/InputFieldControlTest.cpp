/*
 * Types into a built input field and follows the text into the view model, then to the validity,
 * colour and message that the field shows. It also goes the other way, changing the view model in
 * code and reading the field. A second test compares where the text, the icon and the extra button
 * lie.
 */
#include "tests/ui/support/ControlKitFixture.h"
#include "ui/controls/ButtonControlViewModel.h"
#include "ui/controls/InputFieldControl.h"
#include "ui/forms/Validation.h"
#include "ui/styles/ColorDefinitions.h"

namespace varnholm {
namespace {

class InputFieldControlTest : public testing::ControlKitFixture {};

TEST_F(InputFieldControlTest, RealKeysReachTheViewModelAndTheFieldShowsItsValidity) {
    auto vm = std::make_shared<InputFieldControlViewModel>(
        QStringLiteral("Form.Error.Required"),
        [](const QString& text) { return Validation::Matches(Validation::EmailValidationRegex(), text); }, false,
        false);
    vm->ValidationMessageKey.SetValue(QStringLiteral("Form.Error.InvalidEmail"));
    scene::SceneObject* field = Build(vm);
    scene::SceneObject* indicator = field->Find(u"Indicator");
    scene::SceneObject* message = field->Find(u"ValidationMessage");
    EXPECT_FALSE(indicator->IsSelfActive());

    // TypeText names no target, so the tap that gives the field its focus has to come first.
    harness_.Tap(*field->Find(u"Input"));
    harness_.Settle();
    EXPECT_TRUE(vm->HasFocus.Value());
    harness_.TypeText(QString::fromUtf8("ääkkönen"));
    harness_.Settle();
    // Letters outside ASCII must arrive unchanged. The text has no "@", so the e-mail rule fails
    // and the indicator turns red.
    EXPECT_EQ(vm->Text.Value(), QString::fromUtf8("ääkkönen"));
    EXPECT_TRUE(indicator->IsSelfActive());
    EXPECT_EQ(indicator->GetComponent<widgets::Picture>()->Color(),
              ColorDefinitions::Instance().GetColor(ColorName::RemarkRed));
    EXPECT_TRUE(message->IsSelfActive());

    harness_.TypeText(QStringLiteral("@example.fi"));
    harness_.Settle();
    EXPECT_TRUE(vm->IsValid().Value());
    EXPECT_EQ(indicator->GetComponent<widgets::Picture>()->Color(),
              ColorDefinitions::Instance().GetColor(ColorName::RemarkGreen));

    vm->Text.SetValue(QStringLiteral("set@from.code"));
    // Nothing settles between the change and this check, so the field has to follow the view model
    // at once.
    EXPECT_EQ(field->GetComponentInChildren<widgets::InputField>()->Text(), QStringLiteral("set@from.code"));
    vm->IsReadOnly.SetValue(true);
    EXPECT_TRUE(field->Find(u"ReadOnlyBackground")->IsSelfActive());
    EXPECT_FALSE(field->Find(u"Border")->IsSelfActive());
}

TEST_F(InputFieldControlTest, AnIconStandsBesideTheExtraButtonAndTheTextStopsShortOfBoth) {
    auto vm = std::make_shared<InputFieldControlViewModel>(
        QStringLiteral("SignUp.Phone"), [](const QString&) { return true; }, false, false);
    vm->Icon.SetValue(QStringLiteral("Images/Icons/phone"));
    scene::SceneObject* field = Build(vm);
    // Scene coordinates make parts with different parents comparable. The rectangle is worked out
    // anew at each call, because the layout moves the parts during the test.
    const auto span = [field](const char16_t* name) {
        scene::SceneObject* part = field->Find(name);
        return part->mapRectToScene(QRectF(0, 0, part->width(), part->height()));
    };
    EXPECT_LE(span(u"Input").right(), span(u"Icon").left());

    // The button arrives in a field that is already built, and the layout has to make room for it:
    // from left to right Input, Icon, ButtonArea. Edges may touch but not overlap.
    vm->ButtonVM.SetValue(std::make_shared<ButtonControlViewModel>(QStringLiteral("Generic.Button.Ok"), [] {}));
    harness_.Settle();
    EXPECT_LE(span(u"Icon").right(), span(u"ButtonArea").left());
    EXPECT_LE(span(u"Input").right(), span(u"Icon").left());
}

}  // namespace
}  // namespace varnholm
