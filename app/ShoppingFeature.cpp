#include "app/ShoppingFeature.h"

#include "app/App.h"
#include "shell/util/ManagerRegistry.h"
#include "shopping/common/ObjectPooler.h"
#include "shopping/products/ProductListItemView.h"
#include "shopping/products/ProductListView.h"
#include "shopping/services/ServicePresenter.h"
#include "shopping/stores/StorePresenter.h"
#include "shopping/stores/StoreTileView.h"

#include <QQmlEngine>

namespace varnholm {

void RegisterShoppingQmlTypes() {
    static const bool registered = [] {
        constexpr const char* uri = "Varnholm.Shopping";
        qmlRegisterType<shopping::ObjectPooler>(uri, 1, 0, "ObjectPooler");
        qmlRegisterType<shopping::StorePresenter>(uri, 1, 0, "StorePresenter");
        qmlRegisterType<shopping::StoreTileView>(uri, 1, 0, "StoreTileView");
        qmlRegisterType<shopping::ServicePresenter>(uri, 1, 0, "ServicePresenter");
        qmlRegisterType<shopping::ProductListView>(uri, 1, 0, "ProductListView");
        qmlRegisterType<shopping::ProductListItemView>(uri, 1, 0, "ProductListItemView");
        return true;
    }();
    (void)registered;
}

void RegisterShoppingFeature(App& app, shopping::ShoppingEnvironment environment) {
    RegisterShoppingQmlTypes();
    app.RegisterPresenter(&shopping::StorePresenter::staticMetaObject, QStringLiteral("StorePresenter"));
    app.RegisterPresenter(&shopping::ServicePresenter::staticMetaObject, QStringLiteral("ServicePresenter"));
    if (ManagerRegistry* registry = ManagerRegistry::Current()) {
        registry->Place(std::make_shared<shopping::ShoppingEnvironment>(std::move(environment)));
    }
}

}  // namespace varnholm
