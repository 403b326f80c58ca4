#pragma once

#include "platform/net/HttpResponse.h"
#include "platform/rx/Observable.h"
#include "services/backend/ConfigurationModels.h"
#include "services/models/Order.h"
#include "services/models/ProductModels.h"
#include "services/storage/ModelRepository.h"
#include "services/storage/Service.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace varnholm {
class PaymentCardControlVM;
namespace scene {
class SceneObject;
}
}  // namespace varnholm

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
    /// The airport services of a directory category, cached; one value.
    std::function<rx::Observable<std::vector<std::shared_ptr<AirportService>>>(const QString& categoryId)>
        servicesOfCategory;
    /// Every text typed into the title bar's search field while a screen follows it.
    std::function<rx::Observable<QString>()> searchText;
    /// Shows a service on the airport map; the map button is hidden without it.
    std::function<void(const std::shared_ptr<Service>& service)> showServiceOnMap;
    /// Reports an analytics screen view.
    std::function<void(const QString& name)> screenView;
    /// The title bar's cart button, where an added product flies, and its pulse as the product lands.
    std::function<scene::SceneObject*()> cartButton;
    std::function<void()> highlightCart;
    /// Reports that a receipt of a type ("PRE_ORDER", "Offer") was opened.
    std::function<void(const QString& receiptType)> receiptOpened;
    /// Reports the traveller's answer to the offers: interested or not.
    std::function<void(bool interested)> offerInterest;
    /// Tells the rest of the app that a receipt or an offer was just shown.
    std::function<void()> publishReceiptOpened;

    /// Whether a traveller is logged in now.
    std::function<bool()> isLoggedIn;
    /// Opens the checkout popup for the cart as it stands: its title key, the address of the terms
    /// of use and the card handed back by the saved-cards screen (or none).
    std::function<void(const QString& titleKey, const QString& termsOfUseUrl,
                       const std::shared_ptr<PaymentCardControlVM>& selectedCard)>
        openLoungeCheckout;
    /// Opens the log-in-or-sign-up chooser, which returns to the store page afterwards.
    std::function<void()> openLoginForStorePage;

    /// The signed-in traveller's orders.
    std::function<ModelRepository<Order, int>*()> orders;
    /// Completes an order with valid access data: pays a new one, activates a to-go voucher. The
    /// reply arrives whatever its status.
    std::function<rx::Observable<net::HttpResponse>(int orderId)> completeOrder;
    /// Confirms a premium-lane voucher with its passenger names; the reply's order, or none.
    std::function<rx::Observable<std::shared_ptr<Order>>(const std::shared_ptr<Order>& order)> confirmPromocode;
    /// Opens the parking receipt of an order, and the parking map.
    std::function<void(const std::shared_ptr<Order>& order)> openParkingReceipt;
    std::function<void()> openParkingMap;

    /// The website settings (lounge pages, sign-in parameter): cached inside `Subscribe`, else fetched.
    std::function<rx::Observable<std::shared_ptr<AppWebsiteSettings>>()> websiteSettings;
    /// The language code of the loaded texts ("fi", "en").
    std::function<QString()> languageCode;
    /// Opens an address in the browser, with a one-time sign-in token when logged in.
    std::function<void(const QString& url, const QString& tokenParameter)> openUrlAsSignedIn;
    /// Reads and writes a value of the traveller's application data (saved in the user file).
    std::function<std::optional<bool>(const QString& key)> readFlag;
    std::function<void(const QString& key, bool value)> writeFlag;

    /// The environment of the running app; an empty one between runs.
    static const ShoppingEnvironment& Current();
};

}  // namespace varnholm::shopping
