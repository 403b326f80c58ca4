#include "tools/gallery/GalleryEntries.h"
#include "tools/gallery/entries/RealTimeFrames.h"

#include "platform/rx/Return.h"
#include "platform/rx/Take.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Templates.h"
#include "platform/time/Clock.h"
#include "platform/widgets/Picture.h"
#include "services/storage/ModelRepository.h"
#include "shell/navigation/ViewManager.h"
#include "shell/util/ManagerRegistry.h"
#include "shopping/common/ShoppingEnvironment.h"
#include "shopping/directory/ServiceCategoryScrollerView.h"
#include "shopping/directory/ServiceListPresenter.h"
#include "shopping/handoff/LoungesEndOfLifeVM.h"
#include "shopping/offers/ItemBannersControl.h"
#include "shopping/offers/OfferDetailsPresenter.h"
#include "shopping/product/ProductPresenter.h"
#include "shopping/receipts/MyReceiptsPresenter.h"
#include "shopping/receipts/StoreReceiptDetailsPresenter.h"
#include "shopping/services/ServicePresenter.h"
#include "shopping/stores/StorePresenter.h"
#include "shopping/voucher/ReceiptPresenterVM.h"
#include "ui/controls/CardVM.h"

#include <QDateTime>

#include <algorithm>
#include <optional>
#include <typeindex>

namespace varnholm::gallery {

namespace {

using Services = std::vector<std::shared_ptr<Service>>;

std::shared_ptr<shopping::ShoppingEnvironment> Environment() {
    ManagerRegistry* registry = ManagerRegistry::Current();
    return registry ? registry->Find<shopping::ShoppingEnvironment>() : nullptr;
}

/// The first value of a request that goes over the network in real time, with the app's frames
/// running meanwhile; nothing after ten seconds.
template <class T>
std::optional<T> Await(const rx::Observable<T>& request) {
    std::optional<T> arrived;
    rx::Disposable fetch =
        (request | rx::Take(1)).Subscribe([&arrived](const T& value) { arrived = value; }, [](rx::Error) {});
    RunInRealTime(ViewManager::Instance()->GetClock(), 10000, [&arrived] { return arrived.has_value(); });
    fetch.Dispose();
    return arrived;
}

/// Lets the app's frames and the network run for a while, so that a screen's own requests land.
void Pump(int milliseconds) {
    RunInRealTime(ViewManager::Instance()->GetClock(), milliseconds);
}

/// Runs `show` with the sandbox's services directory.
void WithServices(const std::function<void(const Services&)>& show) {
    const auto environment = Environment();
    ModelRepository<Service, QString>* repository = environment ? environment->services() : nullptr;
    if (const auto all = repository ? Await(repository->GetOrFetchAll(false)) : std::nullopt) {
        show(*all);
    }
}

std::shared_ptr<Service> FirstOfKind(const Services& all, Service::StoreType kind) {
    for (const auto& service : all) {
        if (service && service->Type() == kind) {
            return service;
        }
    }
    return nullptr;
}

/// Where the sandbox serves its pictures, all from one folder, as a service's picture shows; empty
/// without services.
QString SandboxPictures(const Services& all) {
    if (all.empty() || !all.front() || all.front()->UnderlyingService().Images.empty()) {
        return {};
    }
    const QString first = all.front()->UnderlyingService().Images.front();
    return first.left(first.lastIndexOf(u'/') + 1);
}

/// The sample offer of the offer screen and the banners: two coffees at the first café, for two hours.
std::shared_ptr<shopping::TimeOffer> PreviewOffer(const Services& all) {
    auto offer = std::make_shared<shopping::TimeOffer>();
    offer->ReceivedAt = shopping::DeviceNow();
    offer->Offer = std::make_shared<Offer>();
    offer->Offer->Title = SampleText("Two coffees for the price of one", "Kaksi kahvia yhden hinnalla");
    offer->Offer->ExpiryTimeSeconds = 2 * 3600;
    offer->Offer->VoucherDiscountText = QStringLiteral("-50 %");
    offer->Service = FirstOfKind(all, Service::StoreType::PreOrder);
    return offer;
}

void OpenStore(Service::StoreType kind, bool onShopping) {
    WithServices([kind, onShopping](const Services& all) {
        const auto navigation = ViewManager::Instance();
        auto* page = navigation ? navigation->GetPresenter<shopping::ServicePresenter>() : nullptr;
        if (const auto store = FirstOfKind(all, kind); page && store) {
            page->Init(store, onShopping, false);
            navigation->AddContentPresenter(page, false);
            Pump(3000);
        }
    });
}

/// The gallery's traveller's orders, made here: the gallery does not log in.
std::vector<std::shared_ptr<Order>> PreviewOrders(const Services& all) {
    const QDateTime now = ViewManager::Instance()->GetClock().UtcNow();
    const QString pictures = SandboxPictures(all);
    const auto line = [&pictures](const std::shared_ptr<Service>& shop, const QString& name, Cents price) {
        auto product = std::make_shared<ToGoProduct>();
        product->storeId = shop ? shop->Id() : QString();
        if (!pictures.isEmpty()) {
            product->image = pictures + QStringLiteral("product-latte.png");
        }
        product->name = name;
        product->details = SampleText("with oat milk", "kauramaidolla");
        product->price = price;
        auto details = std::make_shared<OrderDetails<ToGoProduct>>();
        details->product = product;
        details->quantity = 2;
        return details;
    };
    const auto head = [&now](int id) {
        auto order = std::make_shared<Order>();
        order->OrderId = id;
        order->OrderReference = QStringLiteral("QEV-%1").arg(4100 + id);
        order->FirstNames = QStringLiteral("Aino");
        order->LastName = QStringLiteral("Virtanen");
        order->OrderStatus = Order::StatusCode::PAYMENT_COMPLETED;
        order->SortDateTime = now.addSecs(-600 * id);
        order->TotalPrice = 1040;
        order->TotalVat = 201;
        return order;
    };
    auto coffee = head(1);
    coffee->PreOrder = std::make_shared<ToGoOrder>();
    coffee->PreOrder->SetStatus(ToGoOrder::ToGoStatus::VALID);
    coffee->PreOrder->expirationDateTime = now.addSecs(20 * 3600);
    coffee->PreOrder->orderDetails = {
        line(FirstOfKind(all, Service::StoreType::PreOrder), SampleText("Oat latte", "Kauralatte"), 520)};
    auto lane = head(2);
    lane->OrderStatus = Order::StatusCode::VOUCHER;
    lane->ValidUntil = now.addDays(20);
    lane->TotalPrice = 0;
    lane->PremiumLaneOrder = std::make_shared<PremiumLaneOrder>();
    lane->PremiumLaneOrder->ValidTo = now.addDays(20);
    lane->PremiumLaneOrder->PremiumLanePassengers = {{true, "Aino", "Virtanen", "aino@varnholm.example"}};
    return {coffee, lane};
}

void ShowPreviewOrders(const Services& all) {
    const auto environment = Environment();
    if (!environment) {
        return;
    }
    static std::unique_ptr<ModelRepository<Order, int>> preview;
    const auto orders = PreviewOrders(all);
    preview = std::make_unique<ModelRepository<Order, int>>(
        ViewManager::Instance()->GetClock(), [](const int&) { return rx::Empty<std::shared_ptr<Order>>(); },
        [](const Order& order) { return order.OrderId; }, [orders] { return rx::Return(orders); }, 30);
    environment->orders = [] { return preview.get(); };
}

/// The sandbox's directory categories in the language shown, with its pictures, as the categories
/// repository would give them.
std::vector<std::shared_ptr<ServiceCategory>> DirectoryCategories(const Services& all) {
    const QString pictures = SandboxPictures(all);
    struct Names {
        const char* id;
        const char* english;
        const char* finnish;
    };
    std::vector<std::shared_ptr<ServiceCategory>> categories;
    for (const Names& names :
         {Names{"eat-and-drink", "Eat and drink", "Syö ja juo"}, Names{"shopping", "Shopping", "Ostokset"},
          Names{"lounges", "Lounges", "Lounget"}, Names{"travel-services", "Travel services", "Matkapalvelut"},
          Names{"families", "Families", "Perheet"}}) {
        auto category = std::make_shared<ServiceCategory>();
        category->Id = QString::fromLatin1(names.id);
        category->Name = SampleText(names.english, names.finnish);
        if (!pictures.isEmpty()) {
            category->ImageUrl = pictures + QStringLiteral("category-%1.png").arg(QString::fromLatin1(names.id));
        }
        categories.push_back(category);
    }
    return categories;
}

/// The two strips that no screen of the app hosts: the services directory's category tiles, whose
/// taps open the service list, and the banners of an offer and a receipt.
void ShowStrips(App& app, const Services& all) {
    // On the screen shown, so that the list a tile opens covers it and Back shows it again.
    scene::SceneObject* host = app.GetScene().Root();
    IPresenter* home = ViewManager::Instance()->CurrentPresenter().Value().get();
    if (auto* screen = home ? qobject_cast<scene::Component*>(home->PresenterObject()) : nullptr;
        screen && screen->Object()) {
        host = screen->Object();
    }
    auto* page = new scene::SceneObject();
    page->SetName(QStringLiteral("ShoppingStrips"));
    page->SetParent(host);
    page->FillParent();
    page->AddComponent<widgets::Picture>()->SetColor(QColor(0xF2, 0xF4, 0xF7));
    scene::Templates& templates = app.GetScene().GetTemplates();
    if (scene::SceneObject* strip = templates.Instantiate(QStringLiteral("shopping/ServiceCategoryScroller"), page)) {
        strip->SetAnchoredPosition({0, -64});
        if (auto* view = strip->GetComponent<shopping::ServiceCategoryScrollerView>()) {
            view->Init(DirectoryCategories(all), QStringLiteral("ServiceDirectory.Title"));
        }
    }
    if (scene::SceneObject* banners = templates.Instantiate(QStringLiteral("shopping/ItemBanners"), page)) {
        banners->SetAnchoredPosition({0, -284});
        if (auto* control = banners->GetComponent<shopping::ItemBannersControl>()) {
            const auto offer = PreviewOffer(all);
            std::vector<shopping::ItemBannersControl::Item> items{offer};
            for (const auto& receipt : PreviewOrders(all).front()->Receipts()) {
                items.emplace_back(receipt);
            }
            control->Init([items](bool) { return rx::Return(items); });
            control->LoadData(false);
        }
    }
    Pump(2000);
}

}  // namespace

void AddShoppingEntries(std::vector<Entry>& entries) {
    entries.push_back({QStringLiteral("StorePresenter-ToGo"),
                       [](App&) { shopping::OpenStoreLandingPage(QStringLiteral("PreOrderStoresConfiguration")); }});
    entries.push_back({QStringLiteral("StorePresenter-Lounges"),
                       [](App&) { shopping::OpenStoreLandingPage(QStringLiteral("LoungeStoresConfiguration")); }});
    entries.push_back(
        {QStringLiteral("ServicePresenter-ToGo"), [](App&) { OpenStore(Service::StoreType::PreOrder, true); }});
    entries.push_back(
        {QStringLiteral("ServicePresenter-About"), [](App&) { OpenStore(Service::StoreType::PreOrder, false); }});
    entries.push_back(
        {QStringLiteral("ServicePresenter-LoungeBooking"), [](App&) { OpenStore(Service::StoreType::Lounge, true); }});
    entries.push_back({QStringLiteral("ProductPresenter"), [](App&) {
                           WithServices([](const Services& all) {
                               const auto store = FirstOfKind(all, Service::StoreType::PreOrder);
                               const auto environment = Environment();
                               if (!store || !environment || !environment->fetchProducts) {
                                   return;
                               }
                               static rx::Disposable products;
                               products =
                                   (environment->fetchProducts(Service::StoreType::PreOrder, store->Id()) | rx::Take(1))
                                       .Subscribe(
                                           [](const std::vector<std::shared_ptr<IProductBase>>& list) {
                                               if (!list.empty()) {
                                                   shopping::OpenProductPage(list.front(), Service::StoreType::PreOrder,
                                                                             std::nullopt);
                                               }
                                           },
                                           [](rx::Error) {});
                           });
                       }});
    entries.push_back({QStringLiteral("LoungesEndOfLifePresenter"), [](App&) { shopping::OpenLoungeNotice(); }});
    entries.push_back({QStringLiteral("ServiceListPresenter"), [](App&) {
                           WithServices([](const Services& all) {
                               Services shops;
                               for (const auto& service : all) {
                                   if (service && service->Type() != Service::StoreType::None) {
                                       shops.push_back(service);
                                   }
                               }
                               auto* list = ViewManager::Instance()->GetPresenter<shopping::ServiceListPresenter>();
                               if (list) {
                                   list->Init(QStringLiteral("ServiceDirectory.Title"), rx::Return(shops), false);
                                   ViewManager::Instance()->AddContentPresenter(list, false);
                               }
                           });
                       }});
    entries.push_back({QStringLiteral("ShoppingStrips"),
                       [](App& app) { WithServices([&app](const Services& all) { ShowStrips(app, all); }); }});
    entries.push_back({QStringLiteral("MyReceiptsPresenter"), [](App&) {
                           WithServices([](const Services& all) {
                               ShowPreviewOrders(all);
                               shopping::OpenReceiptsList();
                           });
                       }});
    entries.push_back({QStringLiteral("StoreReceiptDetailsPresenter-ToGo"), [](App&) {
                           WithServices(
                               [](const Services& all) { shopping::OpenOrderReceipt(PreviewOrders(all).front()); });
                       }});
    entries.push_back({QStringLiteral("ReceiptPresenter-Voucher"), [](App& app) {
                           // The voucher card is drawn by the control kit's card and row controls.
                           const auto mappings = app.Navigation().ViewFactory().Mappings();
                           if (std::none_of(mappings.begin(), mappings.end(), [](const auto& mapping) {
                                   return mapping.first == std::type_index(typeid(CardVM));
                               })) {
                               return;
                           }
                           WithServices([](const Services& all) {
                               ViewManager::Instance()->AddContentPresenter(
                                   std::make_shared<shopping::ReceiptPresenterVM>(PreviewOrders(all).back()));
                           });
                       }});
    entries.push_back({QStringLiteral("OfferDetailsPresenter"), [](App&) {
                           WithServices([](const Services& all) {
                               const auto offer = PreviewOffer(all);
                               auto* screen = ViewManager::Instance()->GetPresenter<shopping::OfferDetailsPresenter>();
                               if (screen) {
                                   screen->Init(offer);
                                   ViewManager::Instance()->AddContentPresenter(screen, false);
                               }
                           });
                       }});
}

}  // namespace varnholm::gallery
