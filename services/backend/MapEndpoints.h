#pragma once

#include "platform/json/JsonField.h"

#include <QString>

#include <optional>
#include <vector>

namespace varnholm {

/// Reply of "map/endpoints/": the base map and the map's feature and sprite-sheet addresses.
struct MapEndpoints {
    QString basemap;
    std::vector<QString> spaceFeatures;
    std::vector<QString> pointFeatures;
    std::optional<std::vector<QString>> spriteSheets;  // addresses without extension; absent differs from empty

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("basemap", self.basemap);
        v("spaceFeatures", self.spaceFeatures);
        v("pointFeatures", self.pointFeatures);
        v("spriteSheets", self.spriteSheets);
    }
};

}  // namespace varnholm
