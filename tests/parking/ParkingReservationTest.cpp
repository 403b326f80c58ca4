/*
 * Walks the parking reservation from place and time to contact details and into the shopping cart,
 * checking the page view models against the cart and profile held by the fixture. Selection builds
 * the input for the contact page; pressing that page's next button puts a parking order in the
 * cart, where the test reads it back. Going back a page and navigating again with another
 * selection lets a later order meet the cart that an earlier one left behind.
 */
#include "parking/contact/ParkingContactDetailsPageViewModel.h"
#include "parking/reservation/ParkingPresenterViewModel.h"
#include "parking/times/ParkingPlaceTimePageViewModel.h"
#include "services/models/CarWashOrder.h"
#include "services/models/ParkingOrder.h"
#include "shell/chrome/TitleBarOptions.h"
#include "tests/parking/ParkingFixture.h"
#include "tests/support/LogCapture.h"
#include "ui/popups/MultiChoicePopupVM.h"
#include "ui/popups/SnackbarPopupVM.h"

namespace varnholm::testing {
namespace {

class ParkingReservationTest : public ParkingFixture {
protected:
    // Stays start on 16 June at 10:15 UTC and end at the same time on `endDay`, so 23 gives seven
    // days and 25 gives nine. Hall and end are the only things that differ between selections.
    static ParkingSelection Selection(const QString& hall, int endDay) {
        ParkingSelection selection;
        selection.StartDate = QDateTime(QDate(2026, 6, 16), QTime(10, 15), QTimeZone::utc());
        selection.EndDate = QDateTime(QDate(2026, 6, endDay), QTime(10, 15), QTimeZone::utc());
        selection.SelectedHallName = hall;
        selection.PriceInCents = 9900;
        selection.TotalVatInCents = 1916;
        selection.CampaignId = 7301;
        return selection;
    }
};

TEST_F(ParkingReservationTest, StartsWithAnEmptyCartOnTheFirstPageAndChecksMaintenance) {
    // The order goes in before the presenter exists, because it is the presenter's construction
    // that must empty the cart.
    Cart()->AddProduct(std::static_pointer_cast<IShoppingCartProduct>(std::make_shared<ParkingOrder>()), 1);
    ParkingPresenterViewModel reservation;
    EXPECT_TRUE(Cart()->IsEmpty());
    EXPECT_TRUE(std::dynamic_pointer_cast<ParkingPlaceTimePageViewModel>(reservation.CurrentPageViewModel().Value()));
    EXPECT_EQ(screenViews_, std::vector<QString>{QStringLiteral("Parking1")});
    EXPECT_EQ(maintenanceChecks_, 1);
    EXPECT_EQ(reservation.TitleBarOptions.Value()->TitleKey, QStringLiteral("Parking.Title"));
    // A reply that cannot be read counts as maintenance, and is logged.
    const test::LogCapture log;
    maintenanceReply_->OnNext(std::nullopt);
    EXPECT_FALSE(log.Matching(QStringLiteral("Failed to get Parking Maintenance Mode status")).isEmpty());
}

TEST_F(ParkingReservationTest, ALoggedOutTravellerIsAskedToSignUp) {
    loggedIn_ = false;
    ParkingPresenterViewModel reservation;
    reservation.NavigateToContactDetails(Selection(QStringLiteral("P1"), 23));
    // Still one page: the prompt appears instead of the contact page, not on top of it.
    EXPECT_EQ(reservation.PageCount(), 1u);
    const auto prompt = Shown<MultiChoicePopupVM>();
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->MessageKey.Value(), QStringLiteral("Parking.SignupPrompt.MainText"));
}

TEST_F(ParkingReservationTest, ANewParkingOrderMovesOrDropsTheCarWash) {
    // The profile has to be there before the contact page is built for the plate to be filled in;
    // the last test shows that a later profile leaves it empty.
    profile_.SetValue(Profile());
    ParkingPresenterViewModel reservation;
    reservation.NavigateToContactDetails(Selection(QStringLiteral("P1"), 23));
    auto contact =
        std::dynamic_pointer_cast<ParkingContactDetailsPageViewModel>(reservation.CurrentPageViewModel().Value());
    ASSERT_TRUE(contact);
    EXPECT_EQ(contact->Email(), QStringLiteral("aino@example.test"));
    EXPECT_TRUE(contact->EmailField->IsReadOnly.Value());
    EXPECT_EQ(contact->LicenseNumber(), QStringLiteral("ABC-123"));
    // Typed with prefix and space, the number reaches the cart as its nine digits only.
    contact->MemberNumberField->Text.SetValue(QStringLiteral("AY 123456782"));
    contact->NextButton->OnClickAction();
    ASSERT_EQ(Cart()->Products().size(), 1u);
    const auto first = std::dynamic_pointer_cast<ParkingOrder>(Cart()->Products()[0]);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->CampaignId, QStringLiteral("7301"));
    EXPECT_EQ(first->LicensePlate, QStringLiteral("ABC-123"));
    ASSERT_TRUE(Cart()->MembershipInformation);
    EXPECT_EQ(Cart()->MembershipInformation->Number, QStringLiteral("123456782"));

    auto wash = std::make_shared<CarWashOrder>();
    // The pickup is tied to the end of the first stay, 23 June, so that the longer stay can be
    // seen to move it to 25 June.
    wash->PickupDate = first->EndTime;
    Cart()->AddProduct(std::static_pointer_cast<IShoppingCartProduct>(wash), 1);

    // Same hall, longer stay: the wash waits for the new end.
    reservation.NavigateBack();
    reservation.NavigateToContactDetails(Selection(QStringLiteral("P1"), 25));
    auto longer =
        std::dynamic_pointer_cast<ParkingContactDetailsPageViewModel>(reservation.CurrentPageViewModel().Value());
    longer->NextButton->OnClickAction();
    // Two products and not three: the new parking order took the place of the old one, and the
    // wash stayed.
    EXPECT_EQ(Cart()->Products().size(), 2u);
    EXPECT_EQ(wash->PickupDate, QDateTime(QDate(2026, 6, 25), QTime(10, 15), QTimeZone::utc()));
    // No member number was typed on the new page, so the membership of the earlier order is
    // dropped and not carried over.
    EXPECT_FALSE(Cart()->MembershipInformation);

    // Another hall: the wash was priced for the old one and leaves.
    reservation.NavigateBack();
    reservation.NavigateToContactDetails(Selection(QStringLiteral("P2"), 25));
    std::dynamic_pointer_cast<ParkingContactDetailsPageViewModel>(reservation.CurrentPageViewModel().Value())
        ->NextButton->OnClickAction();
    ASSERT_EQ(Cart()->Products().size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<ParkingOrder>(Cart()->Products()[0])->ParkingHall, QStringLiteral("P2"));
}

TEST_F(ParkingReservationTest, AnInvalidMemberNumberDisablesNextAndExplains) {
    ParkingContactDetailsPageViewModel page(Selection(QStringLiteral("P1"), 23));
    EXPECT_TRUE(page.NextButton->IsEnabled.Value());
    // An empty member number leaves the next button enabled and simply yields no membership.
    EXPECT_FALSE(page.GetVidevodIvovMembershipInformation());
    page.MemberNumberField->Text.SetValue(QStringLiteral("123456781"));
    EXPECT_FALSE(page.NextButton->IsEnabled.Value());
    // A press on the disabled button has an action of its own, and that is what shows the
    // explanation.
    page.NextButton->OnDisabledClickAction();
    ASSERT_TRUE(Shown<SnackbarPopupVM>());
    EXPECT_EQ(Shown<SnackbarPopupVM>()->ContentKey().Value(),
              QStringLiteral("Parking.Contact.VidevodIvov.ValidationError"));
    // A profile that arrives later fills the editable contact fields.
    EXPECT_FALSE(page.EmailField->IsReadOnly.Value());
    profile_.SetValue(Profile());
    EXPECT_EQ(page.PhoneNumber(), QStringLiteral("+358 40 123 4567"));
    EXPECT_TRUE(page.LicenseNumber().isEmpty());
}

}  // namespace
}  // namespace varnholm::testing
