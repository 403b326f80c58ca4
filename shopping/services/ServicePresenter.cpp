/*
 * Fills one page from one service and keeps its open status current. Init clears what the previous
 * service left, stores the new one in service_, starts the picture download, picks the tabs and
 * then fills texts, status and shopping content. The other methods read service_, so it has to be
 * set before they run, and those that can run without a service check it for null. A repeating
 * fetch swaps service_ for the newer instance with the same id. Leaving the page runs Reset, which
 * empties service_ and so turns later taps and ticks into no-ops.
 */
#include "shopping/services/ServicePresenter.h"

#include "shopping/common/ShoppingEnvironment.h"
#include "shopping/common/ShoppingTabBar.h"

#include "account/cart/ShoppingCart.h"
#include "platform/rx/Do.h"
#include "platform/rx/Switch.h"
#include "platform/rx/Timer.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/Format.h"
#include "platform/widgets/AppMarkup.h"
#include "platform/widgets/TextElement.h"
#include "shell/chrome/TitleBarOptions.h"
#include "shell/localisation/LocalizationManager.h"
#include "shell/navigation/ViewManager.h"
#include "ui/controls/GraphicAspectRatioFitter.h"

namespace varnholm::shopping {

namespace {

constexpr double kContactRowHeight = 52;
const QColor kOpenColor(30, 123, 52);
const QColor kClosedColor(192, 57, 43);

QString TabName(ServicePresenter::TabType tab) {
    switch (tab) {
    case ServicePresenter::TabType::ABOUT: return QStringLiteral("ABOUT");
    case ServicePresenter::TabType::SHOPPING: return QStringLiteral("SHOPPING");
    case ServicePresenter::TabType::SHOPPING_LOUNGES: return QStringLiteral("SHOPPING_LOUNGES");
    }
    return {};
}

// Falls back to the key itself when there is no localization manager, so the caller gets a visible
// string.
QString Text(const QString& key) {
    const auto texts = LocalizationManager::Instance();
    return texts ? texts->Text(key) : key;
}

}  // namespace

ServicePresenter::ServicePresenter() {
    SetTitleBarOptions(std::make_shared<varnholm::TitleBarOptions>());
}

void ServicePresenter::OnCreated() {
    if (mapButton_) {
        mapButton_->Clicked().Subscribe(buttons_, [this](const rx::Unit&) { OpenOnMap(); });
    }
}

void ServicePresenter::BuildTabBar(ServicePresenterTab* shopping, const QString& shoppingId) {
    tabBarParent_->SetActive(true);
    // Taps subscribed for the previous service are dropped before the bar is filled again. The
    // same composite then takes the new ones.
    tabTaps_.Clear();
    tabBar_ = EmptiedShoppingTabBar(tabBar_.get(), tabBarParent_);
    if (!tabBar_) {
        return;
    }
    const auto add = [this](const QString& id, ServicePresenterTab* tab) {
        // The template stores the tab as a plain int, so it has to hold one of the TabType values
        // for the tap to select a real tab.
        const auto type = static_cast<TabType>(tab->tabType);
        tabBar_->AddActionBarItemAsObservable(id, tab->actionBarLabelKey, true, QString())
            .Subscribe(tabTaps_, [this, type](const rx::Unit&) { ToggleTab(type); });
    };
    // The order is fixed: about gets index 0 and the shopping tab index 1, and ToggleTab selects
    // by those positions.
    add(QStringLiteral("about"), aboutTab_);
    add(shoppingId, shopping);
}

void ServicePresenter::Init(std::shared_ptr<Service> service, bool openOnShopping, bool navigatedFromMap) {
    // Has to come before service_ is assigned, because it clears that field. The parameter is held
    // by value, so passing the service already on show is fine. It also clears shownTab_, without
    // which ToggleTab below could return early and leave the new service's tab unapplied.
    Reset();
    service_ = std::move(service);
    if (!service_) {
        return;
    }
    const AirportService& about = service_->UnderlyingService();
    download_.Dispose();
    ShowStorePicture(nullptr);
    const auto& load = ShoppingEnvironment::Current().loadPicture;
    // Only the first image is used. The default picture is already up at this point and stays if
    // there is no loader, no image or a failed download.
    if (load && !about.Images.empty()) {
        download_ = load(about.Images.front())
                        .Subscribe(
                            [this, alive = std::weak_ptr(alive_)](const std::optional<QImage>& image) {
                                // alive_ lives as long as the presenter, so a failed lock means
                                // that this must not be touched. A missing or null image leaves
                                // the default picture in place.
                                if (alive.lock() && image && !image->isNull()) {
                                    const scene::Texture texture(*image);
                                    ShowStorePicture(&texture);
                                }
                            },
                            [](rx::Error) {});
    }
    // The button is hidden for a visitor who came from the map, and also when the environment has
    // no handler that could open it.
    mapButton_->Object()->SetActive(!navigatedFromMap && ShoppingEnvironment::Current().showServiceOnMap);
    footer_->SetActive(false);
    eightHoursNotice_->SetActive(false);

    TabType first = TabType::ABOUT;
    switch (service_->Type()) {
    case Service::StoreType::Lounge:
        BuildTabBar(shoppingLoungesTab_, QStringLiteral("shopping_lounges"));
        // A lounge opened with openOnShopping true starts on SHOPPING_LOUNGES, otherwise on ABOUT.
        first = openOnShopping ? TabType::SHOPPING_LOUNGES : TabType::ABOUT;
        break;
    case Service::StoreType::PreOrder:
        BuildTabBar(shoppingTab_, QStringLiteral("shopping"));
        first = openOnShopping ? TabType::SHOPPING : TabType::ABOUT;
        break;
    case Service::StoreType::ClicknCollect:
    // These types have no tab bar, so first stays ABOUT even when openOnShopping is true.
    case Service::StoreType::None: tabBarParent_->SetActive(false); break;
    }
    ToggleTab(first);
    StartRefresh();

    auto options = std::make_shared<varnholm::TitleBarOptions>();
    options->VariableAlpha = true;
    options->ZeroAlphaThreshold = zeroAlphaMarker_;
    options->FullAlphaThreshold = fullAlphaMarker_;
    options->TitleKey = about.Name;  // a name has no translation, so the bar shows it as it is
    options->ShowCart =
        service_->Type() == Service::StoreType::ClicknCollect || service_->Type() == Service::StoreType::PreOrder;
    SetTitleBarOptions(options);

    FillTexts();
    UpdateOpenStatus();
    LoadStoreInformation();
}

void ServicePresenter::FillTexts() {
    const AirportService& about = service_->UnderlyingService();
    storeName_->SetText(about.Name);
    descriptionText_->SetText(about.MobileDescription);
    openingHoursText_->SetText(about.OpeningHours);
    phoneNumberText_->SetText(about.PhoneNumber);
    // The store value can be null. The location is then shown as plain text without the passport
    // control note.
    const std::shared_ptr<IStore> store = service_->Store().Value();
    if (service_->Type() == Service::StoreType::Lounge && store && store->IsBehindPassportControl()) {
        // Only the app's own italics are markup: the location comes from the backend and the
        // translation may too, so both are quoted and their tags stay text.
        locationText_->SetMarkup(text::Format(QStringLiteral("{0}, <i>{1}</i>"),
                                              widgets::AppMarkup::Quote(about.Location),
                                              widgets::AppMarkup::Quote(Text(QStringLiteral("NonSchengenArea.Text")))));
    } else {
        locationText_->SetText(about.Location);
    }
    descriptionContainer_->SetActive(!about.MobileDescription.isEmpty());
    contactContainer_->SetActive(!about.OpeningHours.isEmpty() || !about.PhoneNumber.isEmpty());
    openingHoursRow_->SetActive(!about.OpeningHours.isEmpty());
    callRow_->SetActive(!about.PhoneNumber.isEmpty());
    // The card holds only the rows it shows, one above the other.
    const int rows = (about.OpeningHours.isEmpty() ? 0 : 1) + (about.PhoneNumber.isEmpty() ? 0 : 1);
    // Two filled rows give 2 * 52 = 104, one gives 52, and none gives 0 with the container hidden
    // above. The width is kept.
    contactContainer_->SetSizeDelta({contactContainer_->SizeDelta().x(), kContactRowHeight * rows});
}

void ServicePresenter::ToggleTab(TabType tab) {
    // Choosing the tab already shown does nothing, so the screen view is reported once per actual
    // change.
    if (shownTab_ == tab || !service_) {
        return;
    }
    for (ServicePresenterTab* candidate : {aboutTab_, shoppingTab_, shoppingLoungesTab_}) {
        // All three contents are set, including that of the tab missing from this service's bar,
        // so nothing from an earlier service stays visible.
        candidate->content->SetActive(static_cast<TabType>(candidate->tabType) == tab);
    }
    if (tabBar_) {
        // This is a position in the bar, not the enum value: SHOPPING_LOUNGES is 2 but sits at
        // index 1, since a bar holds about and one shopping tab.
        tabBar_->Select(tab == TabType::ABOUT ? 0 : 1);
    }
    footer_->SetActive(tab == TabType::SHOPPING_LOUNGES);
    if (const auto& screenView = ShoppingEnvironment::Current().screenView) {
        screenView(
            text::Format(QStringLiteral("Service: {0} - {1}"), service_->UnderlyingService().Name, TabName(tab)));
    }
    shownTab_ = tab;
}

void ServicePresenter::UpdateOpenStatus() {
    const std::optional<bool> open = service_ ? service_->UnderlyingService().OpenNow : std::nullopt;
    // There are three states: open, closed and unknown. Unknown hides the label instead of
    // claiming closed.
    openStatus_->Object()->SetActive(open.has_value());
    if (open) {
        openStatus_->SetLocalizedKey(*open ? QStringLiteral("Service.OpenNow") : QStringLiteral("Service.Closed"));
        if (auto* text = openStatus_->GetComponent<widgets::TextElement>()) {
            text->SetColor(*open ? kOpenColor : kClosedColor);
        }
    }
}

void ServicePresenter::StartRefresh() {
    refresh_.Dispose();
    const auto& services = ShoppingEnvironment::Current().services;
    ModelRepository<Service, QString>* repository = services ? services() : nullptr;
    const auto navigation = ViewManager::Instance();
    // Without a repository or a clock there is no refresh, and the page keeps the service given to
    // Init.
    if (!repository || !navigation) {
        return;
    }
    // The first tick is due at once and the next ones follow every 5 minutes. SwitchMap drops a
    // fetch still running when a new tick arrives, so an old reply cannot overwrite a newer one.
    refresh_ = (rx::Timer(navigation->GetClock(), std::chrono::milliseconds(0), kRefreshInterval) |
                rx::SwitchMap([repository](std::int64_t) { return repository->GetOrFetchAll(false); }))
                   .Subscribe(
                       [this](const std::vector<std::shared_ptr<Service>>& all) {
                           if (!service_) {
                               return;  // the page was left: later ticks change nothing
                           }
                           for (const auto& candidate : all) {
                               if (candidate && candidate->Id() == service_->Id()) {
                                   // Only the status is redrawn from the new instance. Name, texts
                                   // and picture keep what Init put there.
                                   service_ = candidate;
                                   break;
                               }
                           }
                           // A list without this service keeps the page as it is.
                           UpdateOpenStatus();
                       },
                       [](rx::Error) {});
}

void ServicePresenter::LoadStoreInformation(const std::shared_ptr<PaymentCardControlVM>& selectedCard) {
    // Type None has nothing to sell, so the cart's current service is left alone too.
    if (!service_ || service_->Type() == Service::StoreType::None) {
        return;
    }
    if (const auto cart = ShoppingCart::Instance()) {
        cart->CurrentService = service_;
    }
    // A lounge goes to its own panel, the only place that uses the selected card. The other types,
    // including ClicknCollect, which has no tabs, fill the product list.
    if (service_->Type() == Service::StoreType::Lounge) {
        loungePanel_->Init(service_, selectedCard);
        return;
    }
    productList_->Init(service_);
}

void ServicePresenter::OpenOnMap() {
    if (const auto& show = ShoppingEnvironment::Current().showServiceOnMap; show && service_) {
        show(service_);
    }
}

void ServicePresenter::OnNavigatedBack(IPresenter* previous, const std::any& parameter) {
    Presenter::OnNavigatedBack(previous, parameter);
    // The saved-cards screen hands back the card picked for the lounge checkout.
    std::shared_ptr<PaymentCardControlVM> card;
    const QObject* left = previous ? previous->PresenterObject() : nullptr;
    // className includes the namespaces, so only the end of the name is compared. This also spares
    // the file the header of that screen.
    if (left && QByteArray(left->metaObject()->className()).endsWith("MyCardsPresenter")) {
        // The pointer form of any_cast gives null for another type instead of throwing, so an
        // unexpected parameter simply leaves card empty.
        if (const auto* picked = std::any_cast<std::shared_ptr<PaymentCardControlVM>>(&parameter)) {
            card = *picked;
        }
    }
    // Coming back from a product page loads the products again.
    LoadStoreInformation(card);
}

void ServicePresenter::ShowStorePicture(const scene::Texture* texture) {
    // A store's own picture fills the header, cropped to its shape where the template gives a
    // fitter; the default picture is an emblem and is drawn whole.
    auto* fitter = storePicture_->Object()->GetComponent<GraphicAspectRatioFitter>();
    if (!texture) {
        if (fitter) {
            fitter->Reset(false);
        }
        storePicture_->SetPreserveAspect(true);
        storePicture_->SetSource(defaultPicture_);
        return;
    }
    // With a fitter the cropping takes care of the shape, so the picture itself need not keep its
    // aspect. Without one it must, or it would be stretched.
    storePicture_->SetPreserveAspect(!fitter);
    if (fitter) {
        fitter->SetUncroppedTexture(*texture);
    } else {
        storePicture_->SetTexture(*texture);
    }
}

void ServicePresenter::Reset() {
    // Ended first, so that a late download cannot replace the default picture set next.
    download_.Dispose();
    if (storePicture_) {
        ShowStorePicture(nullptr);
    }
    if (productList_) {
        productList_->Reset();
    }
    if (loungePanel_) {
        loungePanel_->Reset();
    }
    service_.reset();
    shownTab_.reset();
}

rx::Observable<TransitionArgs> ServicePresenter::TransitionOut() {
    // Waits for the transition to complete, so the page keeps its content while it is still moving
    // out.
    return Presenter::TransitionOut() | rx::DoOnCompleted([this] { Reset(); });
}

void ServicePresenter::OnDestroying() {
    // These handlers hold a raw this, so the subscriptions must end before the presenter goes
    // away.
    refresh_.Dispose();
    download_.Dispose();
    buttons_.Dispose();
    tabTaps_.Dispose();
}

}  // namespace varnholm::shopping
