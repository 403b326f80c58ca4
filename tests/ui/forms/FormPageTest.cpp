/*
 * Drives a one-page form in the UI harness and checks that three places agree: the text in the
 * input, the field's last validation result and whether Next can be pressed. MakePage builds the
 * object tree and fills in input_ and field_, so it has to run before TypeAddress or any check
 * that reads them. TypeAddress then enters text through taps and keys, while the second test sets
 * the text from code and calls Validate itself.
 */
#include "tests/ui/support/ControlKitFixture.h"
#include "ui/forms/FormPageView.h"
#include "ui/forms/FormTextInputController.h"

#include "platform/widgets/Picture.h"

namespace varnholm {
namespace {

class FormPageTest : public testing::ControlKitFixture {
protected:
    /// A page with a required e-mail field validated on edit and a Next button, built as a template would be.
    FormPageView* MakePage() {
        scene::SceneObject* page = harness_.NewObject(QStringLiteral("Page"));
        page->FillParent();
        scene::SceneObject* fieldObject = harness_.NewObject(QStringLiteral("Email"), page);
        fieldObject->SetAnchors({0, 1}, {1, 1});
        fieldObject->SetPivot({0.5, 1});
        fieldObject->SetSizeDelta({-32, 56});
        fieldObject->AddComponent<widgets::Picture>()->SetSource(QStringLiteral("controls/rounded-border"));
        input_ = fieldObject->AddComponent<widgets::InputField>();
        input_->SetContentType(widgets::InputField::EmailAddress);
        // The controller gets its input field, id and flags before it is attached, so it is fully
        // configured by the time it joins the object.
        field_ = new FormTextInputController;
        field_->setProperty("inputField", QVariant::fromValue(input_));
        field_->Id = QStringLiteral("email");
        field_->IsRequired = true;
        field_->ValidateOnEdit = true;
        fieldObject->AttachComponent(field_);

        scene::SceneObject* nextObject = harness_.NewObject(QStringLiteral("Next"), page);
        nextObject->SetAnchors({0, 0}, {1, 0});
        nextObject->SetPivot({0.5, 0});
        nextObject->SetSizeDelta({-32, 48});
        nextObject->SetAnchoredPosition({0, 24});
        nextObject->AddComponent<widgets::Picture>()->SetSource(QStringLiteral("controls/rounded-fill"));
        auto* next = nextObject->AddComponent<widgets::Button>();

        // The view is attached last, when the field and the button already stand under the page.
        auto* view = new FormPageView;
        view->setProperty("nextButton", QVariant::fromValue(next));
        view->setProperty("constantValidation", true);
        page->AttachComponent(view);
        harness_.Settle();
        return view;
    }

    // Needs MakePage first, since input_ is null until then. Return ends the edit, and Settle lets
    // the validation and the button catch up before a test looks at them.
    void TypeAddress(const QString& text) {
        harness_.Tap(*input_->Object());
        harness_.TypeText(text);
        harness_.KeyClick(Qt::Key_Return);
        harness_.Settle();
    }

    widgets::InputField* input_ = nullptr;
    FormTextInputController* field_ = nullptr;
};

TEST_F(FormPageTest, NextFollowsTheFieldsAndWakesAgainOnTheSecondVisit) {
    FormPageView* page = MakePage();
    // Nothing has been typed yet, and the empty required field already counts as invalid, which
    // keeps Next disabled from the start.
    EXPECT_FALSE(field_->LastResult()->IsValid());
    EXPECT_FALSE(page->NextButton()->IsInteractableSelf());

    TypeAddress(QString::fromUtf8("  pääsky@example.fi "));
    EXPECT_EQ(input_->Text(), QString::fromUtf8("pääsky@example.fi"));  // trimmed in the field
    EXPECT_TRUE(field_->LastResult()->IsValid());
    EXPECT_TRUE(page->NextButton()->IsInteractableSelf());
    // The content map is keyed by the field's Id, and it holds the trimmed text, not what was
    // typed.
    EXPECT_EQ(page->GetContent().value(QStringLiteral("email")).toString(), QString::fromUtf8("pääsky@example.fi"));

    // The form is left and opened again: the same valid answer must enable Next again.
    page->Reset();
    EXPECT_TRUE(input_->Text().isEmpty());
    EXPECT_FALSE(field_->LastResult()->IsValid());
    EXPECT_FALSE(page->NextButton()->IsInteractableSelf());
    TypeAddress(QString::fromUtf8("pääsky@example.fi"));
    EXPECT_TRUE(page->NextButton()->IsInteractableSelf());
}

TEST_F(FormPageTest, AnInvalidPageReportsEveryField) {
    FormPageView* page = MakePage();
    EXPECT_FALSE(page->Validate(true));
    EXPECT_EQ(field_->LastResult()->ErrorMessageKey(), QStringLiteral("Form.Error.Required"));
    // The field is now filled but malformed, so the key changes from Required to InvalidEmail: a
    // missing answer and a badly formed one are told apart.
    input_->SetText(QStringLiteral("not-an-address"));
    EXPECT_FALSE(page->Validate(true));
    EXPECT_EQ(field_->LastResult()->ErrorMessageKey(), QStringLiteral("Form.Error.InvalidEmail"));
    input_->SetText(QStringLiteral("anna@example.com"));
    EXPECT_TRUE(page->Validate(true));
}

}  // namespace
}  // namespace varnholm
