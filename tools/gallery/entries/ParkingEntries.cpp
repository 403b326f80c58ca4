/*
 * Adds the gallery entries that open the parking screens on fixed sample data. An entry pairs a
 * name with a lambda, so the sample data is built when an entry runs, not when the list is filled.
 * The three add-on entries share one path: open a reservation, put an order in the shared cart,
 * show the sheet, and for two of them move on to a page of it. The receipt entry is handed a
 * finished order of its own instead. The same stay in P1 is written out for the selection, the
 * cart and the receipt, so a change to one belongs in all three.
 */
#include "account/cart/ShoppingCart.h"
#include "app/parking/ParkingFeature.h"
#include "parking/addons/ParkingAddonHostVM.h"
#include "parking/contact/ParkingContactDetailsPageViewModel.h"
#include "parking/handoff/ParkingEndOfLifeVM.h"
#include "parking/map/ParkingMapPresenter.h"
#include "parking/receipt/ParkingReceiptDetailsPresenter.h"
#include "parking/reservation/ParkingMaintenancePresenterVM.h"
#include "parking/reservation/ParkingPresenterViewModel.h"
#include "services/models/Order.h"
#include "shell/navigation/ViewManager.h"
#include "shell/popups/OverlayManager.h"
#include "tools/gallery/GalleryEntries.h"
#include "tools/sandbox/Pictures.h"
#include "tools/sandbox/QrPicture.h"

#include <QTimeZone>

namespace varnholm::gallery {
namespace {

// Takes a day of June 2026, so `Utc(16, 7, 15)` is 16 June 2026, 07:15. The zone is fixed to UTC
// so that the machine's own zone doesn't shift the sample instants.
QDateTime Utc(int day, int hour, int minute) {
    return QDateTime(QDate(2026, 6, day), QTime(hour, minute), QTimeZone::utc());
}

/// P1's icon, cut from the map's icon sheet as the hall list cuts it.
SpriteModel HallOneIcon() {
    // Built on the first call and kept for later ones.
    static sandbox::Pictures pictures;
    // Picks the frame by position, so the first frame of the sheet has to stay P1's icon. `frame`
    // is a copy and doesn't depend on the map outliving this line.
    const nlohmann::json frame = sandbox::Pictures::SpriteSheetMap()["frames"][0]["frame"];
    SpriteModel icon;
    icon.SpriteData = pictures.SpriteSheetPng();
    // `get<int>()` throws if a coordinate is missing or isn't a number.
    icon.SpriteCoordinates = {frame["x"].get<int>(), frame["y"].get<int>(), frame["w"].get<int>(),
                              frame["h"].get<int>()};
    return icon;
}

ParkingSelection Selection() {
    ParkingSelection selection;
    selection.HallIcon = HallOneIcon();
    selection.StartDate = Utc(16, 7, 15);
    selection.EndDate = Utc(23, 18, 30);
    selection.SelectedHallName = QStringLiteral("P1");
    selection.PriceInCents = 17300;
    // The VAT is typed in, not worked out from the price, so a new price needs a new VAT beside
    // it.
    selection.TotalVatInCents = 3348;
    return selection;
}

/// A parking order for P1 in the cart, as the contact page leaves it.
void FillCart() {
    const auto cart = ShoppingCart::Instance();
    // The cart is shared by the whole program. Emptying it first keeps the sample to one order
    // however often the add-on entries are opened.
    cart->Clear();
    auto order = std::make_shared<ParkingOrder>();
    order->StartTime = Utc(16, 7, 15);
    order->EndTime = Utc(23, 18, 30);
    order->ParkingHall = QStringLiteral("P1");
    order->Price = 17300;
    order->LicensePlate = QStringLiteral("ABC-123");
    // The cast changes only the pointer's type: the cart is given this same order, not a copy.
    cart->AddProduct(std::static_pointer_cast<IShoppingCartProduct>(order), 1);
}

// Fills the cart after the reservation is opened and before the host is made, so the host finds
// the P1 order from its constructor on. Returns the sheet already shown, which lets a caller
// navigate on it straight away.
std::shared_ptr<ParkingAddonHostVM> OpenSheet() {
    ParkingFeature::OpenReservationFor(std::make_shared<ParkingPresenterViewModel>());
    FillCart();
    auto sheet = std::make_shared<ParkingAddonHostVM>(ShoppingCartOptions{});
    (void)OverlayManager::Instance()->Show<PopupResult>(sheet);
    return sheet;
}

/// A paid reservation with a wash and three premium-lane passengers.
std::shared_ptr<Order> PaidOrder() {
    auto order = std::make_shared<Order>();
    order->OrderId = 4101;
    order->OrderReference = QStringLiteral("PK-240616-0042");
    order->FirstNames = QStringLiteral("Aino");
    order->LastName = QStringLiteral("Virtanen");
    // Parking, wash and three lane passengers: 17300 + 2500 + 4500 = 24300. The parts are repeated
    // below as the prices of the single orders and have to add up to this.
    order->TotalPrice = 17300 + 2500 + 3 * 1500;
    auto parking = std::make_shared<ParkingOrder>();
    parking->StartTime = Utc(16, 7, 15);
    parking->EndTime = Utc(23, 18, 30);
    parking->ParkingHall = QStringLiteral("P1");
    parking->Price = 17300;
    // The code is made from the order reference, so the two agree when the reference changes.
    const nlohmann::json code = sandbox::QrPicture::Json(order->OrderReference.toStdString());
    parking->QrCode = std::make_shared<QRCode>();
    parking->QrCode->message = QString::fromStdString(code["message"].get<std::string>());
    parking->QrCode->width = code["width"].get<int>();
    parking->QrCode->height = code["height"].get<int>();
    order->ParkingOrder = parking;
    auto wash = std::make_shared<CarWashOrder>();
    wash->WashType = CarWashType::Combined;
    wash->SetTotalPrice(2500);
    order->CarWashOrder = wash;
    auto lane = std::make_shared<PremiumLaneOrder>(1500, 290);
    // Three passengers, to match the factor 3 in the total. The first has the name of the order's
    // customer.
    lane->PremiumLanePassengers = {{true, QStringLiteral("Aino"), QStringLiteral("Virtanen"), {}},
                                   {false, QStringLiteral("Eero"), QStringLiteral("Virtanen"), {}},
                                   {false, QStringLiteral("Ilona"), QStringLiteral("Koski"), {}}};
    order->PremiumLaneOrder = lane;
    return order;
}

}  // namespace

void AddParkingEntries(std::vector<Entry>& entries) {
    // The side menu's notice; its button is not tapped here, so it needs no web settings.
    entries.push_back({QStringLiteral("ParkingEndOfLifePresenter"), [](App& app) {
                           app.Navigation().AddContentPresenter(
                               std::make_shared<ParkingEndOfLifeVM>(ParkingEndOfLifeVM::Environment{}));
                       }});
    entries.push_back({QStringLiteral("ParkingPresenter"), [](App& app) { ParkingFeature::OpenReservation(app); }});
    entries.push_back({QStringLiteral("ParkingContactDetailsPage"), [](App&) {
                           // Kept in a variable because the contact page is opened by navigating
                           // on this same view model, once the reservation is open.
                           auto reservation = std::make_shared<ParkingPresenterViewModel>();
                           ParkingFeature::OpenReservationFor(reservation);
                           reservation->Navigate(std::make_shared<ParkingContactDetailsPageViewModel>(Selection()));
                       }});
    entries.push_back({QStringLiteral("ParkingAddonHost"), [](App&) { OpenSheet(); }});
    // `OpenSheet` has shown the sheet by the time it returns, so the page opens within a visible
    // sheet.
    entries.push_back({QStringLiteral("ParkingPremiumLanePage"), [](App&) { OpenSheet()->NavigateToPremiumLane(); }});
    entries.push_back({QStringLiteral("ParkingCarWashPage"), [](App&) { OpenSheet()->NavigateToCarWashLane(); }});
    entries.push_back({QStringLiteral("ParkingMaintenancePresenter"), [](App& app) {
                           app.Navigation().AddContentPresenter(std::make_shared<ParkingMaintenancePresenterVM>());
                       }});
    entries.push_back(
        {QStringLiteral("ParkingReceiptDetailsPresenter"), [](App&) { OpenParkingReceipt(PaidOrder()); }});
    entries.push_back({QStringLiteral("ParkingMapPresenter"),
                       [](App& app) { app.Navigation().AddContentPresenter<ParkingMapPresenter>(false); }});
}

}  // namespace varnholm::gallery
