/*
 * Builds the three add-on tiles and fills in prices as they arrive. The constructor creates the
 * tiles with placeholder texts, then subscribes to the premium-lane price and the hall list of the
 * current ParkingEnvironment. The premium-lane price goes straight to its tile. The hall list goes
 * through OnHalls, which needs the parking order in the cart to know which hall's car-wash prices
 * apply.
 */
#include "parking/addons/ParkingAddonSelectionPageVM.h"

#include "account/cart/ShoppingCart.h"
#include "parking/common/ParkingEnvironment.h"
#include "parking/common/ParkingTexts.h"
#include "platform/rx/Return.h"
#include "services/models/ParkingOrder.h"
#include "ui/styles/LabelStyle.h"
#include "ui/styles/TextValues.h"

#include <algorithm>

namespace varnholm {
namespace {

std::shared_ptr<LabelControlViewModel> Header() {
    LabelStyle style;
    style.TextKey = QStringLiteral("Addons.SelectionPage.Header");
    style.ColorName = ColorName::Slate;
    style.FontSize = 14;
    style.FontFamilyPath = Fonts::Regular;
    style.FontStyles = FontStyles::UpperCase;
    style.LineSpacing = 19;
    auto label = std::make_shared<LabelControlViewModel>(style);
    label->HorizontalAlignment().SetValue(HorizontalAlignment::Stretch);
    return label;
}

}  // namespace

// Both callbacks are moved into their tiles. The coming-soon tile gets an empty one, so running it
// does nothing.
ParkingAddonSelectionPageVM::ParkingAddonSelectionPageVM(std::function<void()> onGoToPremiumLaneClick,
                                                         std::function<void()> onGoToCarWashClick)
    : AddonPageBase(QStringLiteral("Addons.SelectionPage.Title"), QStringLiteral("Generic.Button.ProceedToCart"),
                    QStringLiteral("ParkingAddonSelection"), true),
      OptionsHeaderVM(Header()),
      PremiumLaneVM(std::make_shared<ParkingAddonButtonVM>(
          QStringLiteral("Addons.SelectionPage.PremiumLane"), QStringLiteral("Addons.LoadingPrice"),
          QStringLiteral("Images/Icons/premium_lane_addon"), std::move(onGoToPremiumLaneClick), 73, 68, true)),
      CarWashVM(std::make_shared<ParkingAddonButtonVM>(
          QStringLiteral("Addons.SelectionPage.CarWash"), QStringLiteral("Addons.LoadingPrice"),
          QStringLiteral("Images/Icons/car_wash_addon_disabled"), std::move(onGoToCarWashClick), 62, 68, false)),
      ComingSoonVM(std::make_shared<ParkingAddonButtonVM>(
          QStringLiteral("Addons.SelectionPage.ComingSoonHeader"),
          QStringLiteral("Addons.SelectionPage.ComingSoonCaption"),
          QStringLiteral("Images/Icons/more_addons_coming_soon"), [] {}, 58, 69, false)) {
    const parking::ParkingEnvironment& environment = parking::ParkingEnvironment::Current();
    // The price source may be unset, so it is tested before the call; without it the tile keeps
    // its loading text.
    if (environment.premiumLanePrice) {
        environment.premiumLanePrice().Subscribe(
            subscriptions_,
            [this](const std::shared_ptr<PremiumLanePriceResponse>& price) {
                // A null price leaves the tile's texts as they are, and so does an error.
                if (price) {
                    PremiumLaneVM->AddonDescriptionKey.SetValue(
                        QStringLiteral("Addons.SelectionPage.PremiumLanePrice"));
                    PremiumLaneVM->PriceString.SetValue(ParkingTexts::Price(price->Price, false));
                }
            },
            [](rx::Error) {});
    }
    if (environment.halls) {
        environment.halls().Subscribe(
            subscriptions_, [this](const std::vector<std::shared_ptr<ParkingHall>>& halls) { OnHalls(halls); },
            [](rx::Error) {});
    }
}

// Runs for each hall list received and reads the cart afresh each time. With an empty list, no
// parking order or no hall of the order's name, the tile stays as it was.
void ParkingAddonSelectionPageVM::OnHalls(const std::vector<std::shared_ptr<ParkingHall>>& halls) {
    const auto cart = ShoppingCart::Instance();
    std::shared_ptr<ParkingOrder> parking;
    // The conditional yields a vector of its own, which the loop keeps alive; without a cart it is
    // empty and the loop makes no pass.
    for (const auto& product : cart ? cart->Products() : std::vector<std::shared_ptr<IShoppingCartProduct>>{}) {
        if ((parking = std::dynamic_pointer_cast<ParkingOrder>(product))) {
            break;
        }
    }
    if (halls.empty() || !parking) {
        return;
    }
    const auto hall = std::find_if(halls.begin(), halls.end(), [&](const std::shared_ptr<ParkingHall>& candidate) {
        return candidate && candidate->Name == parking->ParkingHall;
    });
    if (hall == halls.end()) {
        return;
    }
    const auto& prices = (*hall)->CarWash;
    // A known hall without car-wash prices is a definite answer, so the tile says so and is
    // switched off. The check also protects the read of prices.begin() below, which is not allowed
    // on an empty map.
    if (prices.empty()) {
        CarWashVM->AddonDescriptionKey.SetValue(QStringLiteral("Addons.SelectionPage.CarWashAvailability"));
        CarWashVM->IsEnabled.SetValue(false);
        return;
    }
    // With 1500, 900 and 1200 cents, the value starts at whichever entry comes first and ends at
    // 900, which the tile shows.
    Cents lowest = prices.begin()->second.Price;
    for (const auto& [type, price] : prices) {
        lowest = std::min(lowest, price.Price);
    }
    CarWashVM->AddonDescriptionKey.SetValue(QStringLiteral("Addons.SelectionPage.CarWashPrice"));
    CarWashVM->PriceString.SetValue(ParkingTexts::Price(lowest, false));
    CarWashVM->IsEnabled.SetValue(true);
    // The tile was built with the disabled icon, so enabling it has to change the picture as well.
    CarWashVM->BackgroundImagePath.SetValue(QStringLiteral("Images/Icons/car_wash_addon"));
}

rx::Observable<rx::Unit> ParkingAddonSelectionPageVM::FooterButtonClicked() {
    return rx::Never<rx::Unit>();
}

rx::Observable<rx::Unit> ParkingAddonSelectionPageVM::DisabledFooterButtonClicked() {
    return rx::Return(rx::Unit{});
}

}  // namespace varnholm
