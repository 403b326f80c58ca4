/*
 * Prices one wash type from the parking order in the cart. The constructor takes the first
 * ParkingOrder among the products, subscribes to the hall list and copies price and VAT from the
 * hall that bears the order's hall name. HasPrice stays false until such a price turns up, so a
 * missing cart, order, hall or price entry leaves the type unpriced.
 */
#include "parking/carwash/ParkingCarWashTypeControlViewModel.h"

#include "account/cart/ShoppingCart.h"
#include "parking/common/ParkingEnvironment.h"
#include "services/models/CarWashOrder.h"
#include "services/models/ParkingOrder.h"

namespace varnholm {

ParkingCarWashTypeControlViewModel::ParkingCarWashTypeControlViewModel(CarWashType washType, bool isSelected)
    : ParkingHallName(CarWashTypeExtensions::ToTranslatedString(washType)),
      Type(washType),
      IsSelected(std::make_shared<rx::ReactiveProperty<bool>>(isSelected)) {
    const auto cart = ShoppingCart::Instance();
    std::shared_ptr<ParkingOrder> parking;
    for (const auto& product : cart ? cart->Products() : std::vector<std::shared_ptr<IShoppingCartProduct>>{}) {
        if ((parking = std::dynamic_pointer_cast<ParkingOrder>(product))) {
            break;
        }
    }
    const auto& halls = parking::ParkingEnvironment::Current().halls;
    if (!parking || !halls) {
        return;
    }
    halls().Subscribe(
        subscriptions_,
        [this, hallName = parking->ParkingHall](const parking::ParkingEnvironment::List<ParkingHall>& list) {
            for (const auto& hall : list) {
                if (hall && hall->Name == hallName) {
                    // The first hall with the right name settles the search: the return below is
                    // reached even when it has no entry for this type.
                    const auto price = hall->CarWash.find(Type.Value());
                    if (price != hall->CarWash.end()) {
                        Price.SetValue(price->second.Price);
                        Vat.SetValue(price->second.VatAmount);
                        HasPrice.SetValue(true);
                    }
                    return;
                }
            }
        },
        [](rx::Error) {});
}

}  // namespace varnholm
