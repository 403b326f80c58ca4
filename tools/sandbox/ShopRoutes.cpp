/*
 * Adds the GET routes on the secure port for stores, products, services, offers and the premium
 * lane's price. Apart from the price, which is computed on the spot, handlers query the backend's
 * catalogue in the caller's language and wrap the result as JSON. A lookup that finds nothing
 * becomes a 404, sent through call.Reject where the client should have known the id.
 */
#include "tools/sandbox/Backend.h"
#include "tools/sandbox/Json.h"
#include "tools/sandbox/Router.h"
#include "tools/sandbox/Routes.h"

namespace varnholm::sandbox {
namespace {

// Store ids come from the store lists, so an unknown one is the client's mistake.
Reply UnknownStore(Call& call) {
    return call.Reject(404, "no store has the id " + call.captures["id"]);
}

// Adds the routes of one store kind: for "lounges" these are "lounges", "lounges/{id}" and
// "lounges/{id}/products". The handlers copy kind, since the parameter is gone when they run, but
// refer to backend, which must outlive the router.
void AddStoreKind(Router& router, Backend& backend, StoreKind kind, const std::string& path, bool listNeedsHeaders) {
    router.Add(
        Port::Secure, "GET", path, listNeedsHeaders ? HeaderRule::Standard : HeaderRule::None, BodyRule::Empty,
        [&backend, kind](Call& call) { return Reply::Json(backend.catalogue.Stores(kind, call.now, call.Finnish())); });
    // ToGo gets a list and products but no route for a single store.
    if (kind != StoreKind::ToGo) {
        router.Add(Port::Secure, "GET", path + "/{id}", HeaderRule::Standard, BodyRule::Empty,
                   [&backend, kind](Call& call) {
                       auto store = backend.catalogue.Store(kind, call.captures["id"], call.now, call.Finnish());
                       return store ? Reply::Json(*store) : UnknownStore(call);
                   });
    }
    // Products can be read without signing in, yet a token that is sent must still be valid.
    router.Add(Port::Secure, "GET", path + "/{id}/products", HeaderRule::BearerOrStandard, BodyRule::Empty,
               [&backend, kind](Call& call) {
                   auto products = backend.catalogue.Products(kind, call.captures["id"], call.Finnish());
                   return products ? Reply::Json(*products) : UnknownStore(call);
               });
}

}  // namespace

// Stores, products, the services directory, offers and the premium lane's price.
void AddShopRoutes(Router& router, Backend& backend) {
    // The pre-order store list is the one read that goes out without any headers.
    AddStoreKind(router, backend, StoreKind::ToGo, "preorder", false);
    AddStoreKind(router, backend, StoreKind::ClickAndCollect, "clickandcollect", true);
    AddStoreKind(router, backend, StoreKind::Lounge, "lounges", true);

    router.Add(Port::Secure, "GET", "services", HeaderRule::Standard, BodyRule::Empty,
               [&backend](Call& call) { return Reply::Json(backend.catalogue.Services(call.now, call.Finnish())); });
    // Must be added before "services/{category}": the first match wins, so the template would
    // otherwise capture "categories" as a category id.
    router.Add(Port::Secure, "GET", "services/categories", HeaderRule::Standard, BodyRule::Empty,
               [&backend](Call& call) { return Reply::Json(backend.catalogue.Categories(call.Finnish())); });
    router.Add(
        Port::Secure, "GET", "services/{category}", HeaderRule::Standard, BodyRule::Empty, [&backend](Call& call) {
            auto services = backend.catalogue.ServicesOfCategory(call.captures["category"], call.now, call.Finnish());
            return services ? Reply::Json(*services)
                            : call.Reject(404, "no service category has the id " + call.captures["category"]);
        });

    // Offer ids arrive in push notifications, which may outlive their offer: a plain 404, no fault.
    router.Add(Port::Secure, "GET", "offers/{id}", HeaderRule::Standard, BodyRule::Empty, [&backend](Call& call) {
        auto offer = backend.catalogue.Offer(call.captures["id"], call.Finnish());
        return offer ? Reply::Json(*offer)
                     : Reply::Error(404, Pick(call.Finnish(), "The offer has ended.", "Tarjous on päättynyt."));
    });

    router.Add(Port::Secure, "GET", "premiumLane/Price", HeaderRule::Standard, BodyRule::Empty, [](Call&) {
        // The price includes VAT, so the tax share is price * rate / (100 + rate): 1500 * 24 / 124
        // is 290.3, which integer division cuts to 290.
        constexpr int price = 1500;
        constexpr int vatPercentage = 24;
        return Reply::Json({{"price", price},
                            {"vatPercentage", vatPercentage},
                            {"totalVat", price * vatPercentage / (100 + vatPercentage)}});
    });
}

}  // namespace varnholm::sandbox
