/*
 * Makes the shopping screens reachable in three ways: as QML types a template can import, as
 * view-model mappings in the view factory, and as presenters registered under a name.
 * RegisterShoppingFeature ties these together: it runs the two helper functions first, then
 * registers the presenters, and last moves the environment into the current manager registry. The
 * URI, type names and template paths are plain strings which the compiler does not check against
 * the QML side, so a renamed class or template has to be changed in both places.
 */
#include "app/ShoppingFeature.h"

#include "app/App.h"
#include "shell/binding/ViewFactory.h"
#include "shell/navigation/ViewManager.h"
#include "shell/util/ManagerRegistry.h"
#include "shell/util/ObjectPooler.h"
#include "shopping/directory/ServiceCategoryItemView.h"
#include "shopping/directory/ServiceCategoryScrollerView.h"
#include "shopping/directory/ServiceListItemCellView.h"
#include "shopping/directory/ServiceListItemView.h"
#include "shopping/directory/ServiceListPresenter.h"
#include "shopping/handoff/LoungesEndOfLifePresenter.h"
#include "shopping/lounge/LoungeItemView.h"
#include "shopping/lounge/LoungeProductView.h"
#include "shopping/lounge/LoungeShoppingController.h"
#include "shopping/lounge/VisitDateControl.h"
#include "shopping/offers/ItemBannersControl.h"
#include "shopping/offers/OfferDetailsPresenter.h"
#include "shopping/offers/OfferLikeButton.h"
#include "shopping/product/ProductPresenter.h"
#include "shopping/products/ProductListItemView.h"
#include "shopping/products/ProductListView.h"
#include "shopping/receipts/MyReceiptsPresenter.h"
#include "shopping/receipts/OrderSummaryView.h"
#include "shopping/receipts/ReceiptProductItemView.h"
#include "shopping/receipts/ReceiptView.h"
#include "shopping/receipts/StoreReceiptDetailsPresenter.h"
#include "shopping/services/ServicePresenter.h"
#include "shopping/stores/StorePresenter.h"
#include "shopping/stores/StoreTileView.h"
#include "shopping/voucher/ReceiptPresenter.h"

#include <QQmlEngine>

namespace varnholm {

// The work sits in the initialiser of a static local, so it runs on the first call only, and C++
// guards that first run against concurrent callers. Later calls fall straight through, which makes
// the function cheap to repeat.
void RegisterShoppingQmlTypes() {
    static const bool registered = [] {
        constexpr const char* uri = "Varnholm.Shopping";
        // The pooler belongs to the shell, but registering it under the shopping URI lets a
        // shopping template use it with the one import.
        qmlRegisterType<ObjectPooler>(uri, 1, 0, "ObjectPooler");
        qmlRegisterType<shopping::StorePresenter>(uri, 1, 0, "StorePresenter");
        qmlRegisterType<shopping::StoreTileView>(uri, 1, 0, "StoreTileView");
        qmlRegisterType<shopping::ServicePresenter>(uri, 1, 0, "ServicePresenter");
        qmlRegisterType<shopping::ServicePresenterTab>(uri, 1, 0, "ServicePresenterTab");
        qmlRegisterType<shopping::ProductListView>(uri, 1, 0, "ProductListView");
        qmlRegisterType<shopping::ProductListItemView>(uri, 1, 0, "ProductListItemView");
        qmlRegisterType<shopping::LoungeShoppingController>(uri, 1, 0, "LoungeShoppingController");
        qmlRegisterType<shopping::LoungeProductView>(uri, 1, 0, "LoungeProductView");
        qmlRegisterType<shopping::LoungeItemView>(uri, 1, 0, "LoungeItemView");
        qmlRegisterType<shopping::VisitDateControl>(uri, 1, 0, "VisitDateControl");
        qmlRegisterType<shopping::LoungesEndOfLifePresenter>(uri, 1, 0, "LoungesEndOfLifePresenter");
        qmlRegisterType<shopping::ProductPresenter>(uri, 1, 0, "ProductPresenter");
        qmlRegisterType<shopping::MyReceiptsPresenter>(uri, 1, 0, "MyReceiptsPresenter");
        qmlRegisterType<shopping::ReceiptView>(uri, 1, 0, "ReceiptView");
        qmlRegisterType<shopping::StoreReceiptDetailsPresenter>(uri, 1, 0, "StoreReceiptDetailsPresenter");
        qmlRegisterType<shopping::OrderSummaryView>(uri, 1, 0, "OrderSummaryView");
        qmlRegisterType<shopping::ReceiptProductItemView>(uri, 1, 0, "ReceiptProductItemView");
        qmlRegisterType<shopping::ReceiptPresenter>(uri, 1, 0, "ReceiptPresenter");
        qmlRegisterType<shopping::OfferDetailsPresenter>(uri, 1, 0, "OfferDetailsPresenter");
        qmlRegisterType<shopping::OfferLikeButton>(uri, 1, 0, "OfferLikeButton");
        qmlRegisterType<shopping::ItemBannersControl>(uri, 1, 0, "ItemBannersControl");
        qmlRegisterType<shopping::ServiceListPresenter>(uri, 1, 0, "ServiceListPresenter");
        qmlRegisterType<shopping::ServiceListItemView>(uri, 1, 0, "ServiceListItemView");
        qmlRegisterType<shopping::ServiceListItemCellView>(uri, 1, 0, "ServiceListItemCellView");
        qmlRegisterType<shopping::ServiceCategoryItemView>(uri, 1, 0, "ServiceCategoryItemView");
        qmlRegisterType<shopping::ServiceCategoryScrollerView>(uri, 1, 0, "ServiceCategoryScrollerView");
        // The value means nothing by itself; it gives the static something to hold, and the cast
        // to void after it keeps the compiler quiet about an unused variable.
        return true;
    }();
    (void)registered;
}

// The first type argument is the view model, the second the view that draws it, and the string is
// the template's path. Unlike the QML registration there is no once-only guard here, so a second
// call adds the same mappings to the factory again.
void RegisterShoppingMappings(ViewFactory& factory) {
    factory.AddMapping<shopping::VisitDateControlVM, shopping::VisitDateControl>(
        QStringLiteral("controls/VisitDateControl"));
    factory.AddMapping<shopping::LoungesEndOfLifeVM, shopping::LoungesEndOfLifePresenter>(
        QStringLiteral("screens/LoungesEndOfLifePresenter"));
    factory.AddMapping<shopping::ReceiptPresenterVM, shopping::ReceiptPresenter>(
        QStringLiteral("screens/ReceiptPresenter"));
}

// The environment comes in by value so that it can be moved into the registry without a copy; it
// must not be read after that last step.
void RegisterShoppingFeature(App& app, shopping::ShoppingEnvironment environment) {
    RegisterShoppingQmlTypes();
    RegisterShoppingMappings(app.Navigation().ViewFactory());
    app.RegisterPresenter(&shopping::StorePresenter::staticMetaObject, QStringLiteral("StorePresenter"));
    app.RegisterPresenter(&shopping::ServicePresenter::staticMetaObject, QStringLiteral("ServicePresenter"));
    app.RegisterPresenter(&shopping::ProductPresenter::staticMetaObject, QStringLiteral("ProductPresenter"));
    // These names are cut from the class name instead of being written out. The section index -1
    // takes what follows the last "::", so a class name of
    // "varnholm::shopping::MyReceiptsPresenter" is registered as "MyReceiptsPresenter". Renaming
    // one of these classes therefore also changes the name it is opened by.
    for (const QMetaObject* screen :
         {&shopping::MyReceiptsPresenter::staticMetaObject, &shopping::StoreReceiptDetailsPresenter::staticMetaObject,
          &shopping::OfferDetailsPresenter::staticMetaObject, &shopping::ServiceListPresenter::staticMetaObject}) {
        app.RegisterPresenter(screen, QString::fromLatin1(screen->className()).section(QStringLiteral("::"), -1));
    }
    // A registry must be current by now for the environment to be kept. Without one it is
    // destroyed with the parameter, while the types, mappings and presenters above stay
    // registered.
    if (ManagerRegistry* registry = ManagerRegistry::Current()) {
        registry->Place(std::make_shared<shopping::ShoppingEnvironment>(std::move(environment)));
    }
}

}  // namespace varnholm
