/*
 * Exercises the premium lane page, the car wash page and the add-on sheet against one cart that
 * already holds a seven-day parking order for hall P1. The tests act on the view models and judge
 * the outcome mostly by reading the cart back by product type. A footer tap reports success or
 * failure through the observable it returns. Premium lane prices arrive when a test pushes them,
 * while the halls are answered at once from the start.
 */
#include "parking/addons/ParkingAddonHostVM.h"
#include "parking/carwash/ParkingCarWashPageViewModel.h"
#include "parking/premium/ParkingPremiumLanePageViewModel.h"
#include "services/models/CarWashOrder.h"
#include "services/models/ParkingOrder.h"
#include "services/models/PremiumLaneOrder.h"
#include "tests/parking/ParkingFixture.h"
#include "tests/support/LogCapture.h"
#include "ui/popups/SnackbarPopupVM.h"

namespace varnholm::testing {
namespace {

class ParkingAddonsTest : public ParkingFixture {
protected:
    // The base fixture is built first, so its environment is in place before the parking order
    // goes into the cart.
    ParkingAddonsTest() {
        parking_->ParkingHall = QStringLiteral("P1");
        parking_->StartTime = QDateTime(QDate(2026, 6, 16), QTime(10, 15), QTimeZone::utc());
        parking_->EndTime = QDateTime(QDate(2026, 6, 23), QTime(10, 15), QTimeZone::utc());
        // The base of the cart totals below: with two lane passengers at 1500 the cart comes to
        // 9900 + 3000 = 12900.
        parking_->Price = 9900;
        parking_->LicensePlate = QStringLiteral("ABC-123");
        Cart()->AddProduct(std::static_pointer_cast<IShoppingCartProduct>(parking_), 1);
        // A filled halls_ makes the fixture's hall read answer at once, so no test here has to
        // push halls. P1, where the car is parked, offers car wash; P2 does not.
        halls_ = Halls{Hall(QStringLiteral("P1"), true), Hall(QStringLiteral("P2"), false)};
    }

    static std::shared_ptr<PremiumLanePriceResponse> LanePrice(Cents price) {
        auto reply = std::make_shared<PremiumLanePriceResponse>();
        reply->Price = price;
        // The VAT contained in a gross price at 24 %: 1500 * 24 / 124 gives 290, the amount the
        // hand-built orders below use. Multiplying first matters, as the integer quotient 24 / 124
        // would be 0.
        reply->TotalVat = price * 24 / 124;
        return reply;
    }

    // Picks the cart's products of one type by dynamic cast and keeps their order; others, such as
    // the parking order, are passed over. The pointers share ownership with the cart, so a test
    // can compare them by identity.
    template <class T>
    std::vector<std::shared_ptr<T>> InCart() {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& product : Cart()->Products()) {
            if (auto item = std::dynamic_pointer_cast<T>(product)) {
                found.push_back(item);
            }
        }
        return found;
    }

    // Fills in the names and then leaves edit mode; a card that is still being edited does not
    // count as saved.
    static void Save(const std::shared_ptr<PassengerInputViewModel>& card, const char* first, const char* last) {
        card->FirstName.SetValue(QString::fromUtf8(first));
        card->LastName.SetValue(QString::fromUtf8(last));
        card->ViewPassenger();
    }

    std::shared_ptr<ParkingOrder> parking_ = std::make_shared<ParkingOrder>();
    // Stands in for the title bar's right side: the car wash page puts its info button here.
    rx::ReactiveProperty<ViewModelPtr> rightSlot_;
};

TEST_F(ParkingAddonsTest, PremiumLaneStartsFromTheProfileAndAddsOneOrderOfSavedPassengers) {
    // Set before the page is built, so that its first card already carries the profile's name when
    // it is read.
    profile_.SetValue(Profile());
    ParkingPremiumLanePageViewModel page(nullptr);
    ASSERT_EQ(page.Passengers().size(), 1u);
    const auto first = page.Passengers()[0];
    EXPECT_EQ(first->PassengerNumber.Value(), 1);
    EXPECT_EQ(first->FirstName.Value(), QStringLiteral("Aino"));
    EXPECT_EQ(first->Mode.Value(), PassengerInputMode::EditMode);
    // The names are filled in already, yet the footer waits until the card has been saved.
    EXPECT_FALSE(page.IsFooterButtonEnabled().Value());
    first->ViewPassenger();
    EXPECT_TRUE(page.IsFooterButtonEnabled().Value());
    EXPECT_TRUE(page.AddMoreButton->IsVisible().Value());
    page.AddMoreButton->OnClickAction();
    Save(page.Passengers()[1], "Eero", "Virtanen");
    EXPECT_EQ(page.Passengers()[1]->PassengerNumber.Value(), 2);

    bool added = false;
    // Subscribed before the price is pushed, because a subject does not keep a value for later
    // subscribers.
    auto done = page.FooterButtonClicked().Subscribe([&](const rx::Unit&) { added = true; });
    premiumReply_->OnNext(LanePrice(1500));
    EXPECT_TRUE(added);
    const auto orders = InCart<PremiumLaneOrder>();
    // Two passengers make one order with two entries, not two orders, and the first entry is the
    // primary one.
    ASSERT_EQ(orders.size(), 1u);
    ASSERT_EQ(orders[0]->PremiumLanePassengers.size(), 2u);
    EXPECT_TRUE(orders[0]->PremiumLanePassengers[0].IsPrimary);
    EXPECT_FALSE(orders[0]->PremiumLanePassengers[1].IsPrimary);
    EXPECT_EQ(Cart()->TotalPrice.Value(), 9900 + 2 * 1500);
}

TEST_F(ParkingAddonsTest, ADeletedPassengerIsNoLongerCharged) {
    auto order = std::make_shared<PremiumLaneOrder>(1500, 290);
    // The order brings its own price per passenger, 1500, and no price reply is pushed in this
    // test.
    order->PremiumLanePassengers = {{true, QStringLiteral("Aino"), QStringLiteral("Virtanen"), {}},
                                    {false, QStringLiteral("Eero"), QStringLiteral("Virtanen"), {}},
                                    {false, QStringLiteral("Ilona"), QStringLiteral("Koski"), {}}};
    Cart()->AddProduct(std::static_pointer_cast<IShoppingCartProduct>(order), 1);
    ASSERT_EQ(Cart()->TotalPrice.Value(), 9900 + 3 * 1500);
    ParkingPremiumLanePageViewModel page(order);
    ASSERT_EQ(page.Passengers().size(), 3u);
    EXPECT_TRUE(page.IsFooterButtonEnabled().Value());

    // Removes the primary passenger. The cart changes without a footer tap: Eero moves up, becomes
    // primary and gets number 1, and the total falls from 14400 to 12900.
    page.DeletePassenger(page.Passengers()[0]);
    const auto orders = InCart<PremiumLaneOrder>();
    ASSERT_EQ(orders.size(), 1u);
    ASSERT_EQ(orders[0]->PremiumLanePassengers.size(), 2u);
    EXPECT_EQ(orders[0]->PremiumLanePassengers[0].FirstNames, QStringLiteral("Eero"));
    EXPECT_TRUE(orders[0]->PremiumLanePassengers[0].IsPrimary);
    EXPECT_EQ(Cart()->TotalPrice.Value(), 9900 + 2 * 1500);
    EXPECT_EQ(page.Passengers()[0]->PassengerNumber.Value(), 1);

    // Index 0 both times, since the list moves up after a deletion. The second call removes the
    // last passenger, and the order leaves the cart with it.
    page.DeletePassenger(page.Passengers()[0]);
    page.DeletePassenger(page.Passengers()[0]);
    EXPECT_TRUE(InCart<PremiumLaneOrder>().empty());
    EXPECT_EQ(Cart()->TotalPrice.Value(), 9900);
    // The list refills itself with a card to fill in.
    ASSERT_EQ(page.Passengers().size(), 1u);
    EXPECT_EQ(page.Passengers()[0]->Mode.Value(), PassengerInputMode::EditMode);
}

TEST_F(ParkingAddonsTest, AFailedPriceReadKeepsTheCartAndThePage) {
    auto order = std::make_shared<PremiumLaneOrder>(1500, 290);
    order->PremiumLanePassengers = {{true, QStringLiteral("Aino"), QStringLiteral("Virtanen"), {}}};
    Cart()->AddProduct(std::static_pointer_cast<IShoppingCartProduct>(order), 1);
    ParkingPremiumLanePageViewModel page(order);
    bool failed = false;
    auto tap = page.FooterButtonClicked().Subscribe([](const rx::Unit&) {}, [&](rx::Error) { failed = true; });
    // No price was pushed, so moving the manual clock six seconds on is enough to end the read
    // with an error.
    clock_.Advance(std::chrono::seconds(6));
    EXPECT_TRUE(failed);
    // Compares pointers: the very same order object is still in the cart, not an equal copy.
    EXPECT_EQ(InCart<PremiumLaneOrder>(), std::vector{order});

    // Edits after the tap do not change what the tap adds.
    bool added = false;
    auto again = page.FooterButtonClicked().Subscribe([&](const rx::Unit&) { added = true; });
    page.Passengers()[0]->EditPassenger();
    // 1600 instead of the old 1500 shows that the order was replaced with the new price, although
    // its card went back to edit mode after the tap.
    premiumReply_->OnNext(LanePrice(1600));
    EXPECT_TRUE(added);
    ASSERT_EQ(InCart<PremiumLaneOrder>().size(), 1u);
    EXPECT_EQ(InCart<PremiumLaneOrder>()[0]->PricePerPassenger(), 1600);
}

TEST_F(ParkingAddonsTest, CarWashTakesTheParkedHallsPriceAndTheParkingEnd) {
    ParkingCarWashPageViewModel page(nullptr, rightSlot_);
    EXPECT_EQ(rightSlot_.Value(), page.InfoButton);
    // With no earlier order the first wash type is preselected. No profile is set in this test, so
    // the plate comes from the parking order in the cart.
    EXPECT_EQ(page.SelectedCarWashType().Value(), page.ListItemViewModels.Value()[0]);
    EXPECT_EQ(page.LicensePlateInputField->Text.Value(), QStringLiteral("ABC-123"));
    EXPECT_FALSE(page.IsFooterButtonEnabled().Value());
    (void)page.DisabledFooterButtonClicked();
    // The plate is valid at this point, so the message names the missing car model.
    EXPECT_EQ(Shown<SnackbarPopupVM>()->ContentKey().Value(), QStringLiteral("Addons.CarWash.CarModelMandatoryError"));

    page.CarModelInputField->Text.SetValue(QStringLiteral("Skoda Octavia"));
    EXPECT_TRUE(page.IsFooterButtonEnabled().Value());
    // The model is filled in now, which leaves the malformed plate as the reason for the next
    // message.
    page.LicensePlateInputField->Text.SetValue(QStringLiteral("A!"));
    EXPECT_FALSE(page.IsFooterButtonEnabled().Value());
    (void)page.DisabledFooterButtonClicked();
    EXPECT_EQ(Shown<SnackbarPopupVM>()->ContentKey().Value(),
              QStringLiteral("Addons.CarWash.LicensePlateMandatoryError"));
    page.LicensePlateInputField->Text.SetValue(QStringLiteral("ABC-123"));
    // The types exclude each other: selecting the third tile clears the first.
    page.ListItemViewModels.Value()[2]->IsSelected->SetValue(true);
    EXPECT_FALSE(page.ListItemViewModels.Value()[0]->IsSelected->Value());

    bool added = false;
    auto tap = page.FooterButtonClicked().Subscribe([&](const rx::Unit&) { added = true; });
    // Nothing is pushed by hand: the halls answer at once, so the order is in the cart as soon as
    // the tap is subscribed to.
    EXPECT_TRUE(added);
    const auto washes = InCart<CarWashOrder>();
    ASSERT_EQ(washes.size(), 1u);
    EXPECT_EQ(washes[0]->WashType, CarWashType::Combined);
    // P1's price for the combined wash, as set up in the fixture's Hall().
    EXPECT_EQ(washes[0]->TotalPrice(), 2500);
    EXPECT_EQ(washes[0]->PickupDate, parking_->EndTime);
    EXPECT_EQ(washes[0]->Model, QStringLiteral("Skoda Octavia"));

    // A second page starts from that order and replaces it.
    ParkingCarWashPageViewModel second(washes[0], rightSlot_);
    EXPECT_EQ(second.SelectedCarWashType().Value()->Type.Value(), CarWashType::Combined);
    EXPECT_TRUE(second.IsFooterButtonEnabled().Value());
    second.ListItemViewModels.Value()[1]->IsSelected->SetValue(true);
    auto replace = second.FooterButtonClicked().Subscribe([](const rx::Unit&) {});
    // Still one wash: the page was opened with the old order, so its result takes that order's
    // place.
    ASSERT_EQ(InCart<CarWashOrder>().size(), 1u);
    EXPECT_EQ(InCart<CarWashOrder>()[0]->WashType, CarWashType::Exterior);
}

TEST_F(ParkingAddonsTest, TheSheetPricesItsTilesAndLeadsToCheckout) {
    auto sheet = std::make_shared<ParkingAddonHostVM>(ShoppingCartOptions{});
    auto selection = std::dynamic_pointer_cast<ParkingAddonSelectionPageVM>(sheet->CurrentPageViewModel().Value());
    ASSERT_TRUE(selection);
    // Compares the whole list, so a second report of the same screen would fail as well.
    EXPECT_EQ(screenViews_, std::vector<QString>{QStringLiteral("ParkingAddonSelection")});
    EXPECT_TRUE(selection->CarWashVM->IsEnabled.Value());
    EXPECT_EQ(selection->CarWashVM->BackgroundImagePath.Value(), QStringLiteral("Images/Icons/car_wash_addon"));
    // The one item is the parking order from the constructor.
    EXPECT_EQ(sheet->ShoppingLeftRightFooter->LeftAmountText.Value(), QStringLiteral("1"));
    EXPECT_EQ(sheet->ShoppingLeftRightFooter->LeftTypeText.Value(), QStringLiteral("item"));

    selection->CarWashVM->OnClick();
    EXPECT_TRUE(sheet->TitleBar->RightContent.Value());
    // The car wash page has no car model yet, so the sheet's footer follows it and is disabled
    // until Back returns to the tiles.
    EXPECT_FALSE(sheet->ShoppingLeftRightFooter->RightEnabled.Value());
    sheet->OnBackPressed();
    EXPECT_FALSE(sheet->TitleBar->RightContent.Value());
    EXPECT_EQ(sheet->CurrentPageViewModel().Value(), selection);
    EXPECT_TRUE(sheet->ShoppingLeftRightFooter->RightEnabled.Value());

    std::optional<PopupResult> closed;
    auto watch = sheet->ClosedWithResult().Subscribe([&](const PopupResult& result) { closed = result; });
    sheet->FooterButton->OnClickAction();
    ASSERT_TRUE(checkout_);
    // Cancelling the checkout leaves the sheet open, so the footer can be tapped again.
    checkout_->TryRunClosing(PopupResult::Cancel);
    EXPECT_FALSE(closed);
    sheet->FooterButton->OnClickAction();
    // The second tap replaced checkout_ with a new popup result; this one must be read after the
    // tap. Its Ok closes the sheet with Ok.
    checkout_->TryRunClosing(PopupResult::Ok);
    EXPECT_EQ(closed, PopupResult::Ok);
}

}  // namespace
}  // namespace varnholm::testing
