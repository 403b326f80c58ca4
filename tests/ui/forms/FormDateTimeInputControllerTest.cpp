/*
 * Turns the wheels of a date and time field by dragging and checks the date they add up to against
 * the allowed range. MakeField creates the field from its template and remembers its object, which
 * DragWheel needs, so it has to be called first.
 */
#include "tests/ui/support/ControlKitFixture.h"
#include "ui/forms/FormDateTimeInputController.h"

namespace varnholm {
namespace {

class FormDateTimeInputControllerTest : public testing::ControlKitFixture {
protected:
    FormDateTimeInputController* MakeField() {
        scene::SceneObject* field = harness_.GetScene().GetTemplates().Instantiate(
            QStringLiteral("controls/FormDateTimeField"), harness_.Root());
        field->SetAnchors({0, 1}, {1, 1});
        field->SetAnchoredPosition({0, -120});
        object_ = field;
        return field->GetComponent<FormDateTimeInputController>();
    }

    void DragWheel(const QString& wheel, double cells) {
        // A cell is 36 high, so -3 cells drag by -108 and take the hour from 12 to 9. A positive
        // count leads to later hours.
        harness_.Drag(*object_->FindDescendant(wheel), {0, cells * 36}, 40);
        harness_.Settle();
    }

    scene::SceneObject* object_ = nullptr;
};

TEST_F(FormDateTimeInputControllerTest, TurningOneWheelKeepsTheOthersAndTheBoundsAreChecked) {
    FormDateTimeInputController* field = MakeField();
    const QDate day(2027, 1, 20);
    // Noon is the starting value, 10:00 the earliest and 18:00 the latest allowed time.
    field->Init(QDateTime(day, QTime(12, 0)), QDateTime(day, QTime(10, 0)), QDateTime(day, QTime(18, 0)));
    field->ResetField();
    harness_.Settle();
    EXPECT_EQ(field->SelectedDate(), QDateTime(day, QTime(12, 0)));

    // Only the hour wheel moves; the day and the minute the user sees still count.
    DragWheel(QStringLiteral("Hours"), -3);
    // Nine is below the minimum of ten. The wheel may rest there, and it is Validate that reports
    // it.
    EXPECT_EQ(field->SelectedDate(), QDateTime(day, QTime(9, 0)));
    const auto early = field->Validate();
    EXPECT_EQ(early->ErrorMessageKey(), QStringLiteral("Form.Error.DateTimeTooEarly"));
    ASSERT_EQ(early->Parameters().size(), 1);
    // The separator between hours and minutes depends on the locale, so both forms pass.
    EXPECT_TRUE(early->Parameters().front().contains(QStringLiteral("10.00")) ||
                early->Parameters().front().contains(QStringLiteral("10:00")));

    // Three drags of three hours each: 9 to 12, 15 and then 18.
    for (int i = 0; i < 3; ++i) {
        DragWheel(QStringLiteral("Hours"), 3);
    }
    EXPECT_EQ(field->SelectedDate(), QDateTime(day, QTime(18, 0)));
    EXPECT_TRUE(field->Validate()->IsValid());  // the maximum itself is allowed
}

}  // namespace
}  // namespace varnholm
