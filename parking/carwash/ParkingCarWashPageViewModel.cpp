/*
 * Collects a wash type, a licence plate and a car model and turns them into a CarWashOrder in the
 * shopping cart. The constructor fills the fields from an existing order or the parking order,
 * builds the layout and subscribes to the inputs that EvaluateFooter reads. FooterButtonClicked
 * runs AddCompletedCardsToCart, which looks up the price in the hall list and passes the finished
 * order to ReplaceOrder. DisabledFooterButtonClicked only reports what is missing. The info button
 * and the hall lookup can outlast the page, so their callbacks check a weak copy of alive_ first.
 */
#include "parking/carwash/ParkingCarWashPageViewModel.h"

#include "account/cart/ShoppingCart.h"
#include "parking/common/ParkingEnvironment.h"
#include "parking/common/ParkingPopups.h"
#include "parking/common/ParkingTexts.h"
#include "platform/rx/Return.h"
#include "platform/rx/Take.h"
#include "platform/rx/Throw.h"
#include "platform/rx/Timeout.h"
#include "services/models/CarWashOrder.h"
#include "services/models/ParkingOrder.h"
#include "ui/controls/LabelControlViewModel.h"
#include "ui/forms/Validation.h"
#include "ui/layout/StackLayoutViewModel.h"
#include "ui/styles/ButtonStyle.h"
#include "ui/styles/LabelStyle.h"
#include "ui/styles/TextValues.h"

#include <chrono>
#include <stdexcept>

namespace varnholm {
namespace {

// Returns the first parking order in the cart, or null when there is no cart or no such order;
// later parking orders are not looked at.
std::shared_ptr<ParkingOrder> FirstParkingOrder() {
    const auto cart = ShoppingCart::Instance();
    if (!cart) {
        return nullptr;
    }
    for (const auto& product : cart->Products()) {
        if (auto parking = std::dynamic_pointer_cast<ParkingOrder>(product)) {
            return parking;
        }
    }
    return nullptr;
}

std::shared_ptr<LabelControlViewModel> Note(const QString& key) {
    LabelStyle style;
    style.TextKey = key;
    style.FontSize = 14;
    style.TextAlignment = TextAlignmentOptions::BottomRight;
    style.HorizontalFitMode = FitMode::PreferredSize;
    return std::make_shared<LabelControlViewModel>(style);
}

// The blank test makes a plate of spaces fail whatever the pattern accepts. The pattern itself
// sees the untrimmed text.
bool PlateIsValid(const QString& plate) {
    return !plate.trimmed().isEmpty() && Validation::LicensePlate().match(plate).hasMatch();
}

}  // namespace

// `rightTitleBarItem` is used only during construction and is not kept. `existing` may be null or
// another kind of product: the cast then gives null, and the page starts as for a new order, with
// Interior selected.
ParkingCarWashPageViewModel::ParkingCarWashPageViewModel(const std::shared_ptr<IShoppingCartProduct>& existing,
                                                         rx::ReactiveProperty<ViewModelPtr>& rightTitleBarItem)
    : AddonPageBase(QStringLiteral("Addons.SelectionPage.CarWash"), QStringLiteral("Generic.Button.AddToCart"),
                    QStringLiteral("ParkingCarWash"), false),
      LicensePlateInputField(std::make_shared<InputFieldControlViewModel>(
          QStringLiteral("Parking.Contact.EnterRegistrationNumber"),
          [](const QString& text) { return Validation::LicensePlate().match(text).hasMatch(); }, false, false)),
      CarModelInputField(
          std::make_shared<InputFieldControlViewModel>(QStringLiteral("Addons.CarWash.CarModel"), false, false)),
      InfoButton([] {
          IconButtonStyle style;
          style.IconPath = QStringLiteral("Images/Icons/icon_info@2x");
          style.IconSpacing = 0;
          return std::make_shared<IconButtonControlViewModel>(style);
      }()),
      existingOrder_(std::dynamic_pointer_cast<CarWashOrder>(existing)) {
    InfoButton->BackgroundColor.SetValue(ColorName::MainText);
    InfoButton->HorizontalAlignment().SetValue(HorizontalAlignment::Right);
    InfoButton->VerticalAlignment().SetValue(VerticalAlignment::Center);
    // The title bar item also holds the button, which can therefore outlive this page, so the
    // action checks the weak pointer before it uses `this`.
    const std::weak_ptr<bool> alive = alive_;
    InfoButton->OnClickAction = [this, alive] {
        if (alive.lock()) {
            ShowInfoDialog();
        }
    };
    rightTitleBarItem.SetValue(InfoButton);

    const CarWashType initial = existingOrder_ ? existingOrder_->WashType : CarWashType::Interior;
    std::vector<CardPtr> cards;
    std::vector<ViewModelPtr> children;
    std::vector<ReactiveToggleGroup::Flag> flags;
    // Cards, children and flags are filled in the same order, because the toggle group reports a
    // bare index that is looked up in the card list: index 1 has to mean Exterior in each of them.
    for (const CarWashType type : {CarWashType::Interior, CarWashType::Exterior, CarWashType::Combined}) {
        auto card = std::make_shared<ParkingCarWashTypeControlViewModel>(type, type == initial);
        cards.push_back(card);
        children.push_back(card);
        flags.push_back(card->IsSelected);
    }
    ListItemViewModels.SetValue(cards);
    // Subscribes after ListItemViewModels is set, since the callback reads that list. An index
    // outside it, such as -1, clears the selection.
    typeSelectionGroup_.SelectedIndex().Subscribe(subscriptions_, [this](int index) {
        const auto& list = ListItemViewModels.Value();
        selected_.SetValue(index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)]
                                                                               : nullptr);
    });
    typeSelectionGroup_.SubscribeToToggleGroup(std::move(flags));

    LicensePlateInputField->ContentType.SetValue(InputContentType::Custom);
    LicensePlateInputField->CharacterValidation.SetValue(CharacterValidation::RegularExpression);
    LicensePlateInputField->RegEx.SetValue(Validation::LicensePlateAllowedCharacters().pattern());
    LicensePlateInputField->CharacterLimit.SetValue(Validation::LicensePlateMaxLength);
    CarModelInputField->CharacterLimit.SetValue(Validation::CarModelMaxLength);
    // An existing order wins over the parking order, so a plate entered for the wash is kept when
    // the page is built again. The parking order supplies only a plate, and the user still has to
    // enter the model.
    if (existingOrder_) {
        LicensePlateInputField->Text.SetValue(existingOrder_->LicensePlate);
        CarModelInputField->Text.SetValue(existingOrder_->Model);
    } else if (const auto parking = FirstParkingOrder()) {
        LicensePlateInputField->Text.SetValue(parking->LicensePlate);
    }

    auto list = std::make_shared<StackLayoutViewModel>(children);
    list->IsPooled.SetValue(true);
    list->ForceControlChildHeight.SetValue(true);
    list->Padding.SetValue(RectOffset{0, 0, 0, 23});
    list->Spacing.SetValue(10);
    LabelStyle header;
    header.TextKey = QStringLiteral("Addons.CarWash.Header");
    header.ColorName = ColorName::Slate;
    header.FontSize = 14;
    header.FontFamilyPath = Fonts::Regular;
    header.FontStyles = FontStyles::UpperCase;
    header.LineSpacing = 19;
    auto headerLabel = std::make_shared<LabelControlViewModel>(header);
    headerLabel->HorizontalAlignment().SetValue(HorizontalAlignment::Stretch);
    auto layout = std::make_shared<StackLayoutViewModel>(std::vector<ViewModelPtr>{
        headerLabel, list, Note(QStringLiteral("Addons.CarWash.MandatoryFields")), LicensePlateInputField,
        CarModelInputField, Note(QStringLiteral("Addons.CarWash.CarModelInstruction"))});
    layout->ForceControlChildHeight.SetValue(true);
    layout->Padding.SetValue(RectOffset{20, 20, 40, 25});
    layout->Spacing.SetValue(34);
    Content = std::make_shared<ScrollViewControlViewModel>(layout, false, true);

    // Whatever EvaluateFooter reads needs a subscription here, or the button would keep an
    // outdated state. HasPrice is watched on every card, not just the selected one, because the
    // selection can move.
    selected_.Subscribe(subscriptions_, [this](const CardPtr&) { EvaluateFooter(); });
    LicensePlateInputField->Text.Subscribe(subscriptions_, [this](const QString&) { EvaluateFooter(); });
    CarModelInputField->Text.Subscribe(subscriptions_, [this](const QString&) { EvaluateFooter(); });
    for (const CardPtr& card : cards) {
        card->HasPrice.Subscribe(subscriptions_, [this](bool) { EvaluateFooter(); });
    }
}

// All the conditions must hold together. A selected card with a price, a matching plate and the
// model "estate" enable the button; a model made only of spaces disables it again, as does a card
// without a price.
void ParkingCarWashPageViewModel::EvaluateFooter() {
    const CardPtr card = selected_.Value();
    isFooterButtonEnabled_.SetValue(card && card->HasPrice.Value() &&
                                    PlateIsValid(LicensePlateInputField->Text.Value()) &&
                                    !CarModelInputField->Text.Value().trimmed().isEmpty());
}

// Reports one problem at a time, in a fixed order. If both model and plate are missing, the model
// message shows. Once the model is filled in, a priced card leaves the plate as the remaining
// cause; otherwise the message is about the wash type.
rx::Observable<rx::Unit> ParkingCarWashPageViewModel::DisabledFooterButtonClicked() {
    if (CarModelInputField->Text.Value().trimmed().isEmpty()) {
        ParkingPopups::ShowSnackbar(QStringLiteral("Addons.CarWash.CarModelMandatoryError"));
    } else if (selected_.Value() && selected_.Value()->HasPrice.Value()) {
        ParkingPopups::ShowSnackbar(QStringLiteral("Addons.CarWash.LicensePlateMandatoryError"));
    } else {
        ParkingPopups::ShowSnackbar(QStringLiteral("Addons.CarWash.NotSelectedError"));
    }
    return rx::Return(rx::Unit{});
}

rx::Observable<rx::Unit> ParkingCarWashPageViewModel::AddCompletedCardsToCart() {
    const parking::ParkingEnvironment& environment = parking::ParkingEnvironment::Current();
    // Missing sources give a failed observable instead of an exception thrown at the caller, so
    // they arrive the same way as a failed read.
    if (!environment.halls || !environment.clock) {
        return rx::Throw<rx::Unit>(std::make_exception_ptr(std::runtime_error("no parking halls")));
    }
    // The page's values as they stand at the tap.
    const CardPtr card = selected_.Value();
    // The optional keeps "no card" apart from a real wash type. These values are captured by copy
    // below, so edits made while the halls load do not alter the order.
    const std::optional<CarWashType> type = card ? std::optional(card->Type.Value()) : std::nullopt;
    const QString plate = LicensePlateInputField->Text.Value();
    const QString model = CarModelInputField->Text.Value();
    const std::shared_ptr<ParkingOrder> parking = FirstParkingOrder();
    const std::weak_ptr<bool> alive = alive_;
    // Take(1) ends the read after the first list, so the ten-second limit covers the wait for that
    // list, and later hall updates cannot add the order again.
    auto read = environment.halls() | rx::Take(1) | rx::Timeout(*environment.clock, std::chrono::seconds(10));
    // The work starts on subscription: calling this method without subscribing to the result
    // leaves the cart untouched.
    return rx::Observable<rx::Unit>::Create(
        [this, alive, read, type, plate, model, parking](rx::Emitter<rx::Unit> out) {
            return read.Subscribe(
                [this, alive, out, type, plate, model,
                 parking](const parking::ParkingEnvironment::List<ParkingHall>& halls) {
                    // ReplaceOrder writes to a member, so the callback must stop here once the
                    // page is gone; the cart then stays unchanged.
                    if (!alive.lock()) {
                        return;
                    }
                    // Without a parking order no candidate can match and the hall stays null. A
                    // hall that was found therefore implies a parking order, which is why
                    // parking->EndTime can be read below without another check.
                    std::shared_ptr<ParkingHall> hall;
                    for (const auto& candidate : halls) {
                        if (parking && candidate && candidate->Name == parking->ParkingHall) {
                            hall = candidate;
                            break;
                        }
                    }
                    // The empty iterator only fills the place when there is nothing to search. The
                    // order of the tests below matters: hall and type come first, so a null hall
                    // is not dereferenced and the empty iterator is not compared with a real map's
                    // end.
                    const auto price = hall && type ? hall->CarWash.find(*type) : decltype(hall->CarWash.end()){};
                    if (!hall || !type || price == hall->CarWash.end()) {
                        // Completing without a value tells the subscriber that nothing was added;
                        // success sends a Unit first.
                        out.OnCompleted();
                        return;
                    }
                    auto order = std::make_shared<CarWashOrder>();
                    order->LicensePlate = plate;
                    order->WashType = *type;
                    order->SetTotalPrice(price->second.Price);
                    order->SetTotalVat(price->second.VatAmount);
                    order->Model = model;
                    order->PickupDate = parking->EndTime;
                    ReplaceOrder(order);
                    out.OnNext(rx::Unit{});
                    out.OnCompleted();
                },
                [alive, out](rx::Error error) {
                    // Only the message depends on the page still being there; the error is passed
                    // on either way.
                    if (alive.lock()) {
                        ParkingPopups::ShowMessageKey(QStringLiteral("ConnectionError.InfoText"));
                    }
                    out.OnError(error);
                });
        });
}

void ParkingCarWashPageViewModel::ReplaceOrder(const std::shared_ptr<CarWashOrder>& order) {
    if (const auto cart = ShoppingCart::Instance()) {
        // Iterating over a local list keeps the loop off the cart's own container while products
        // are removed from it. Every car-wash order found goes, and the new one is added only
        // afterwards, so the loop cannot remove it.
        const std::vector<std::shared_ptr<IShoppingCartProduct>> products = cart->Products();
        for (const auto& product : products) {
            if (std::dynamic_pointer_cast<CarWashOrder>(product)) {
                cart->RemoveShoppingProduct(product);
            }
        }
        cart->AddProduct(std::static_pointer_cast<IShoppingCartProduct>(order), 1);
    }
    existingOrder_ = order;
}

void ParkingCarWashPageViewModel::ShowInfoDialog() {
    ParkingPopups::ShowInfo(ParkingTexts::Text(QStringLiteral("Addons.SelectionPage.CarWash")),
                            ParkingTexts::Text(QStringLiteral("Addons.CarWash.Information")));
}

}  // namespace varnholm
