/*
 * Builds the passenger card from its view model and checks what the scene then shows: the
 * placeholder's colour after a flash, the switch between editing and viewing, and the captions.
 * The tests act on the view model and let the harness settle before they look at the scene
 * objects. Time is moved by hand, so a flash runs to its end without real waiting.
 */
#include "app/ShellQmlTypes.h"
#include "app/parking/ParkingFeature.h"
#include "parking/premium/PassengerInputControl.h"
#include "platform/scene/SceneObject.h"
#include "tests/ui/support/ControlKitFixture.h"

namespace varnholm::testing {
namespace {

class PassengerInputControlTest : public ControlKitFixture {
protected:
    // The QML types and the mapping from view model to control have to be in place before a test
    // calls Build.
    PassengerInputControlTest() : ControlKitFixture(QStringLiteral(":/pictures/")) {
        RegisterShellQmlTypes();
        RegisterParkingQmlTypes();
        factory().AddMapping<PassengerInputViewModel, PassengerInputControl>();
    }

    // Looks below the named row, which tells the card's input fields apart. Gives null when the
    // row or the field in it is missing.
    static widgets::InputField* Field(scene::SceneObject* card, const QString& name) {
        scene::SceneObject* row = card->FindDescendant(name);
        return row ? row->GetComponentInChildren<widgets::InputField>() : nullptr;
    }

    // Starts empty and is passed to each card. Where the number matters the test also adds the
    // card to Children, and the first one there shows as passenger 1.
    std::shared_ptr<StackLayoutViewModel> list_ = std::make_shared<StackLayoutViewModel>(std::vector<ViewModelPtr>{});
};

TEST_F(PassengerInputControlTest, AFlashAlwaysEndsInTheTemplatesColour) {
    auto card = std::make_shared<PassengerInputViewModel>(QString(), QString(), std::nullopt,
                                                          PassengerInputMode::EditMode, list_);
    scene::SceneObject* object = Build(card);
    ASSERT_TRUE(object);
    widgets::InputField* first = Field(object, QStringLiteral("FirstName"));
    ASSERT_TRUE(first && first->Placeholder());
    // Read before anything has flashed, so this is the template's own colour.
    const QColor original = first->Placeholder()->Color();
    // A flash that was cut off left the placeholder red; the next one still comes back to the template's colour.
    first->Placeholder()->SetColor(Qt::red);
    // A flash that returned to whatever colour it found at its start would end in red here.
    card->OnAddButtonDisabledClicked();
    // Settling first lets the flash begin before the clock moves; the two seconds then outlast it.
    harness_.Settle();
    harness_.Clock().Advance(std::chrono::seconds(2));
    harness_.Settle();
    EXPECT_EQ(first->Placeholder()->Color(), original);
}

TEST_F(PassengerInputControlTest, SavingShowsTheNumberedNameAndEditingTheFieldsAgain) {
    auto card = std::make_shared<PassengerInputViewModel>(QStringLiteral("Aino"), QStringLiteral("Virtanen"),
                                                          std::nullopt, PassengerInputMode::EditMode, list_);
    list_->Children.Add(card);
    scene::SceneObject* object = Build(card);
    ASSERT_TRUE(object);
    EXPECT_EQ(Field(object, QStringLiteral("FirstName"))->Text(), QStringLiteral("Aino"));
    EXPECT_TRUE(harness_.FindVisibleText(QStringLiteral("Passenger 1")));
    card->ViewPassenger();
    harness_.Settle();
    // Both modes live in the same scene object and only swap which part is active, so `object`
    // stays usable across the switch.
    EXPECT_FALSE(object->FindDescendant(QStringLiteral("Edit"))->IsSelfActive());
    EXPECT_TRUE(object->FindDescendant(QStringLiteral("View"))->IsSelfActive());
    EXPECT_TRUE(harness_.FindVisibleText(QStringLiteral("1.  Aino Virtanen")));
    card->EditPassenger();
    harness_.Settle();
    EXPECT_TRUE(object->FindDescendant(QStringLiteral("Edit"))->IsSelfActive());
}

TEST_F(PassengerInputControlTest, AFilledFieldStillSaysWhatItIs) {
    // The optional e-mail is given as well, since the loop below expects no placeholder to be left
    // showing in any of the three fields.
    auto card = std::make_shared<PassengerInputViewModel>(QStringLiteral("Aino"), QStringLiteral("Virtanen"),
                                                          QStringLiteral("aino@example.com"),
                                                          PassengerInputMode::EditMode, list_);
    list_->Children.Add(card);
    scene::SceneObject* object = Build(card);
    ASSERT_TRUE(object);
    // Filled in, the placeholders are gone; the captions above the boxes still name each field.
    for (const QString& name : {QStringLiteral("FirstName"), QStringLiteral("LastName"), QStringLiteral("Email")}) {
        SCOPED_TRACE(name.toStdString());
        widgets::InputField* field = Field(object, name);
        ASSERT_TRUE(field && field->Placeholder());
        EXPECT_FALSE(field->Placeholder()->IsEnabled());
    }
    for (const QString& caption :
         {QStringLiteral("First names"), QStringLiteral("Last name"), QStringLiteral("E-mail (optional)")}) {
        EXPECT_TRUE(harness_.FindVisibleText(caption)) << caption.toStdString();
    }
}

}  // namespace
}  // namespace varnholm::testing
