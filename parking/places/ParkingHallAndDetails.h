#pragma once

#include "services/backend/ParkingModels.h"
#include "services/pictures/SpriteModel.h"
#include "services/pictures/SpriteSheetData.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace varnholm {

/// One hall joined with its price rows for the period and its icon from the map's sheet.
struct ParkingHallAndDetails {
    std::vector<std::shared_ptr<ParkingPrice>> Prices;
    std::shared_ptr<ParkingHall> Hall;
    varnholm::SpriteModel SpriteModel;

    /// The icon file of a hall: every "p" of the lower-cased name becomes "parking-area-", then ".png".
    static QString HallNameToIconName(const QString& name);

    /// The halls that have price rows, in the halls' order, each with its rows (matched by the
    /// exact hall name) and its icon.
    static std::vector<ParkingHallAndDetails> Join(const std::vector<std::shared_ptr<ParkingHall>>& halls,
                                                   const SpriteSheetData& sheet,
                                                   const std::vector<std::shared_ptr<ParkingPrice>>& prices);
};

}  // namespace varnholm
