#pragma once

#include "platform/rx/Observable.h"
#include "services/models/ProductModels.h"
#include "services/storage/ModelRepository.h"
#include "services/storage/Service.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace varnholm::shopping {

/// What the shopping screens reach of the rest of the app; the app object places one in its
/// registry, and a test places its own.
struct ShoppingEnvironment {
    /// The app-wide services repository (the directory joined with its stores).
    std::function<ModelRepository<Service, QString>*()> services;
    /// Downloads a picture by address; one value, none when there is no picture.
    std::function<rx::Observable<std::optional<QImage>>(const QString& url)> loadPicture;
    /// The products of a store of that kind, for the signed-in user when there is one.
    std::function<rx::Observable<std::vector<std::shared_ptr<IProductBase>>>(Service::StoreType type,
                                                                             const QString& storeId)>
        fetchProducts;
    /// Shows a service on the airport map; the map button is hidden without it.
    std::function<void(const std::shared_ptr<Service>& service)> showServiceOnMap;
    /// Reports an analytics screen view.
    std::function<void(const QString& name)> screenView;

    /// The environment of the running app; an empty one between runs.
    static const ShoppingEnvironment& Current();
};

}  // namespace varnholm::shopping
