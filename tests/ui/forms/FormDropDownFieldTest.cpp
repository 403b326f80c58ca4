/*
 * Opens a form's drop-down field, picks from it and resets it, checking the id it hands out, the
 * text it shows, its validation and its change events. The list keeps an index, while the field
 * also knows whether anything has been chosen, so a reset can clear the choice and leave the index
 * alone. The tests depend on that difference. The constructor sets the options and resets the
 * field, so a test starts with nothing chosen.
 */
#include "tests/ui/support/ControlKitFixture.h"
#include "ui/forms/FormDropDownInputController.h"

#include "platform/rx/Disposable.h"
#include "platform/widgets/TextElement.h"

namespace varnholm {
namespace {

/// The form's drop-down field from its template, offering three terminals.
class FormDropDownFieldTest : public testing::ControlKitFixture {
protected:
    FormDropDownFieldTest() {
        field_ = harness_.GetScene().GetTemplates().Instantiate(QStringLiteral("controls/FormDropDownField"),
                                                                harness_.Root());
        field_->SetAnchors({0, 1}, {1, 1});
        field_->SetAnchoredPosition({0, -100});
        controller_ = field_->GetComponent<FormDropDownInputController>();
        controller_->Id = QStringLiteral("terminal");
        controller_->IsRequired = true;
        // Each option pairs the text shown in the list with the id that GetContent returns.
        controller_->DropDown()->SetOptions({{QStringLiteral("Terminal 1"), QStringLiteral("T1")},
                                             {QStringLiteral("Terminal 2"), QStringLiteral("T2")},
                                             {QStringLiteral("Terminal 2, west"), QStringLiteral("T2W")}});
        // Subscribed before the reset, so a change event raised by the reset would show up in the
        // tests.
        changes_ =
            controller_->DropDown()->ValueChanged().Subscribe([this](const int& index) { changes.push_back(index); });
        controller_->ResetField();
        harness_.Settle();
    }

    QString Shown() const { return controller_->DropDown()->Caption()->Text(); }

    void TapBox() {
        harness_.Tap(*field_->FindDescendant(QStringLiteral("Box")));
        harness_.Settle();
    }

    scene::SceneObject* field_ = nullptr;
    FormDropDownInputController* controller_ = nullptr;
    std::vector<int> changes;
    // Declared after changes, so it is destroyed before the vector that its callback fills.
    rx::Disposable changes_;
};

TEST_F(FormDropDownFieldTest, NothingIsChosenAfterAResetAndATapOnARowChoosesIt) {
    EXPECT_EQ(Shown(), QString::fromUtf8("Choose…"));
    // An invalid QVariant stands for "nothing chosen", which keeps it apart from an option whose
    // id is empty.
    EXPECT_FALSE(controller_->GetContent().isValid());
    EXPECT_EQ(controller_->Validate()->ErrorMessageKey(), QStringLiteral("Form.Error.Required"));

    TapBox();
    ASSERT_TRUE(controller_->DropDown()->IsExpanded());
    // The open list hangs under the box, inside the canvas.
    const scene::CanvasRect box = field_->FindDescendant(QStringLiteral("Box"))->WorldRect();
    // The open list is a child of the root and not of the field, so it has to be looked up there.
    const scene::CanvasRect list = harness_.Root()->Find(QStringLiteral("List"))->WorldRect();
    // Heights grow upwards on the canvas: y is the lower edge of the box, and the top of the list
    // may not pass it.
    EXPECT_LE(list.Top(), box.y);
    // Three options, each in a row at least 44 high, need 132.
    EXPECT_GE(list.height, 3 * 44);
    EXPECT_GE(list.y, 0);

    // Even the row of the index the list already held counts as a new choice.
    ASSERT_TRUE(harness_.TapText(QStringLiteral("Terminal 1")));
    harness_.Settle();
    EXPECT_FALSE(controller_->DropDown()->IsExpanded());
    EXPECT_EQ(controller_->GetContent().toString(), QStringLiteral("T1"));
    EXPECT_EQ(Shown(), QStringLiteral("Terminal 1"));
    EXPECT_TRUE(controller_->Validate()->IsValid());

    TapBox();
    ASSERT_TRUE(harness_.TapText(QStringLiteral("Terminal 2, west")));
    harness_.Settle();
    EXPECT_EQ(controller_->GetContent().toString(), QStringLiteral("T2W"));
    // Only the second pick is announced. The first chose index 0, which the list already held, so
    // the content changed without an event; code that listens to ValueChanged alone does not hear
    // of such a choice.
    EXPECT_EQ(changes, std::vector<int>({2}));
}

TEST_F(FormDropDownFieldTest, SelectingByIdRaisesAChangeOnlyForAnotherItemAndAResetKeepsTheIndex) {
    controller_->SetContent(QStringLiteral("T2"));
    EXPECT_EQ(Shown(), QStringLiteral("Terminal 2"));
    controller_->SetContent(QStringLiteral("T2"));
    // No option has this id. The call is ignored, so T2 stays chosen and no event is raised.
    controller_->SetContent(QStringLiteral("T9"));
    EXPECT_EQ(changes, std::vector<int>({1}));
    EXPECT_EQ(controller_->GetContent().toString(), QStringLiteral("T2"));

    controller_->ResetField();
    EXPECT_EQ(Shown(), QString::fromUtf8("Choose…"));
    // The index survives the reset even though the field reports no content, so Value alone does
    // not tell whether something is chosen.
    EXPECT_EQ(controller_->DropDown()->Value(), 1);
    EXPECT_FALSE(controller_->GetContent().isValid());
    // The same id again shows it without a change event.
    controller_->SetContent(QStringLiteral("T2"));
    EXPECT_EQ(Shown(), QStringLiteral("Terminal 2"));
    EXPECT_EQ(changes, std::vector<int>({1}));

    // Having nothing chosen is an error only while the field is required.
    controller_->IsRequired = false;
    controller_->ResetField();
    EXPECT_TRUE(controller_->Validate()->IsValid());
}

TEST_F(FormDropDownFieldTest, OpeningTheListClosesTheErrorThatNextOpened) {
    // The edit comes first so that LastResult holds the error of the empty required field, which
    // is then handed to the error view.
    controller_->OnEdit();
    controller_->ErrorView->SetValidationResult(controller_->LastResult());
    harness_.Settle();
    ASSERT_NE(harness_.FindVisibleText(QStringLiteral("This field is required.")), nullptr);

    TapBox();
    // Gives the error view 400 ms on the test clock to go away before its visibility is checked.
    harness_.Clock().Advance(std::chrono::milliseconds(400));
    harness_.Settle();
    EXPECT_FALSE(controller_->ErrorView->IsVisible());
    // A tap outside the list closes it and chooses nothing.
    harness_.Press(QPointF(10, 10));
    harness_.Release(QPointF(10, 10));
    harness_.Settle();
    EXPECT_FALSE(controller_->DropDown()->IsExpanded());
    EXPECT_FALSE(controller_->GetContent().isValid());
}

}  // namespace
}  // namespace varnholm
