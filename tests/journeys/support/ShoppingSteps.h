#pragma once

#include "platform/rx/Take.h"
#include "shopping/common/ShoppingEnvironment.h"
#include "tests/support/AppDriver.h"

#include <memory>
#include <vector>

namespace varnholm::testing {

/// Every service of the sandbox, read through the app's own repository; empty when the read fails.
inline std::vector<std::shared_ptr<Service>> AllServices(AppDriver& app) {
    ModelRepository<Service, QString>* services = shopping::ShoppingEnvironment::Current().services();
    std::vector<std::shared_ptr<Service>> all;
    rx::Disposable fetch =
        (services->GetOrFetchAll(false) | rx::Take(1))
            .Subscribe([&all](const std::vector<std::shared_ptr<Service>>& list) { all = list; }, [](rx::Error) {});
    app.WaitUntilNetworkQuiet([&] { return !all.empty(); });
    return all;
}

}  // namespace varnholm::testing
