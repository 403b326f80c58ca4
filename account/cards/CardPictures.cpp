/*
 * Translates picture paths into the names of the app's own drawings by searching a fixed table in
 * order, and hands back an unknown path unchanged.
 */
#include "account/cards/CardPictures.h"

#include <array>
#include <utility>

namespace varnholm::CardPictures {

QString ResourceOf(const QString& picturePath) {
    // The entry count is part of the type, so it has to grow with each added pair; too many pairs
    // do not compile.
    static const std::array<std::pair<const char*, const char*>, 10> drawings{{
        {"Images/Icons/visa-logo", "account/cards/visa"},
        {"Images/Icons/mastercard-logo", "account/cards/mastercard"},
        {"Images/Icons/big-credit-card", "account/cards/card"},
        {"Images/Icons/credit-card-lock", "account/cards/card-lock"},
        {"Images/Icons/shopping_cart_icon_lounge", "shopping/lounge-icon"},
        {"shopping_cart_icon_car_wash", "parking/car_wash_addon"},
        {"shopping_cart_icon_premium_lane", "parking/premium_lane_addon"},
        {"Images/Icons/close-white", "ui/icon-close"},
        {"Images/Icons/small-blue-x", "ui/icon-close"},
        {"Images/Icons/blue-plus", "ui/icon-plus"},
    }};
    for (const auto& [path, drawing] : drawings) {
        // The whole path has to match, including case and folder.
        if (picturePath == QLatin1String(path)) {
            return QString::fromLatin1(drawing);
        }
    }
    return picturePath;
}

}  // namespace varnholm::CardPictures
