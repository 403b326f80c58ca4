/*
 * Builds the data behind the hall tiles by joining halls, price rows and icons on the hall's name.
 * A hall without price rows is dropped, while one without an icon stays and keeps a default sprite
 * model.
 */
#include "parking/places/ParkingHallAndDetails.h"

namespace varnholm {

QString ParkingHallAndDetails::HallNameToIconName(const QString& name) {
    QString icon = name.toLower();
    // "P1" becomes "p1", then "parking-area-1", and ends as "parking-area-1.png".
    icon.replace(QLatin1Char('p'), QStringLiteral("parking-area-"));
    return icon + QStringLiteral(".png");
}

std::vector<ParkingHallAndDetails> ParkingHallAndDetails::Join(
    const std::vector<std::shared_ptr<ParkingHall>>& halls, const SpriteSheetData& sheet,
    const std::vector<std::shared_ptr<ParkingPrice>>& prices) {
    std::vector<ParkingHallAndDetails> joined;
    for (const auto& hall : halls) {
        if (!hall) {
            continue;
        }
        ParkingHallAndDetails details;
        details.Hall = hall;
        for (const auto& price : prices) {
            if (price && price->ParkingHall == hall->Name) {
                details.Prices.push_back(price);
            }
        }
        if (details.Prices.empty()) {
            continue;
        }
        const QString iconName = HallNameToIconName(hall->Name);
        for (const SpriteData& sprite : sheet.SpriteMap.sprites) {
            // The icon name is already lower case, so the sheet's file name is lowered too; the
            // first match wins.
            if (sprite.filename.toLower() == iconName) {
                details.SpriteModel.SpriteData = sheet.Data;
                details.SpriteModel.SpriteCoordinates = sprite.frame;
                break;
            }
        }
        joined.push_back(std::move(details));
    }
    return joined;
}

}  // namespace varnholm
