#include "app/FeatureLinks.h"

#include "account/cards/MyCardsPresenterVM.h"
#include "account/cards/PaymentEnvironment.h"
#include "account/checkout/ShoppingCartPageVM.h"
#include "account/login/SignupLoginPresenterVM.h"
#include "app/App.h"
#include "app/account/AccountFeature.h"
#include "parking/common/ParkingEnvironment.h"
#include "parking/map/ParkingMapPresenter.h"
#include "parking/receipt/ParkingReceiptDetailsPresenter.h"
#include "parking/reservation/ParkingPresenter.h"
#include "platform/rx/Return.h"
#include "shell/chrome/SearchBar.h"
#include "shell/chrome/TitleBar.h"
#include "shell/navigation/ShellController.h"
#include "shell/navigation/ViewManager.h"
#include "shell/popups/OverlayManager.h"
#include "shell/util/EventBroker.h"
#include "shopping/common/ShoppingEnvironment.h"
#include "shopping/receipts/MyReceiptsPresenter.h"
#include "shopping/services/ServicePresenter.h"

namespace varnholm {
namespace {

/// Shows checkout for the cart as it stands over everything else; null when no app runs.
std::shared_ptr<AsyncPopupResult<PopupResult>> ShowCheckout(const QString& titleKey, const QString& termsUrl,
                                                            const std::shared_ptr<PaymentCardControlVM>& card) {
    const auto overlay = OverlayManager::Instance();
    if (!overlay) {
        return nullptr;
    }
    return overlay->Show<PopupResult>(std::make_shared<ShoppingCartPageVM>(titleKey, termsUrl, card));
}

/// Opens the log-in-or-sign-up chooser, which returns to a screen of `returnType` once logged in.
void OpenChooser(PresenterType returnType) {
    if (const auto navigation = ViewManager::Instance()) {
        navigation->AddContentPresenter(std::make_shared<SignupLoginPresenterVM>(returnType));
    }
}

TitleBar* RunningTitleBar(const FeatureLinks::RunningApp& app) {
    App* running = app ? app() : nullptr;
    return running ? running->Shell().titleBar : nullptr;
}

}  // namespace

FeatureLinks::FeatureLinks(RunningApp app, const AccountFeature& account) : app_(std::move(app)), account_(account) {}

void FeatureLinks::Link(shopping::ShoppingEnvironment& shopping) const {
    shopping.openLoungeCheckout = [](const QString& titleKey, const QString& termsUrl,
                                     const std::shared_ptr<PaymentCardControlVM>& card) {
        (void)ShowCheckout(titleKey, termsUrl, card);
    };
    shopping.openLoginForStorePage = [] { OpenChooser(&shopping::ServicePresenter::staticMetaObject); };
    shopping.openParkingReceipt = [](const std::shared_ptr<Order>& order) { OpenParkingReceipt(order); };
    shopping.openParkingMap = [] {
        if (const auto navigation = ViewManager::Instance()) {
            navigation->AddContentPresenter<ParkingMapPresenter>(false);
        }
    };
    shopping.showServiceOnMap = [app = app_](const std::shared_ptr<Service>& service) {
        if (App* running = app ? app() : nullptr) {
            running->Shell().ShowServiceOnMap(service);
        }
    };
    shopping.cartButton = [app = app_]() -> scene::SceneObject* {
        TitleBar* bar = RunningTitleBar(app);
        return bar ? bar->ShoppingCartButton() : nullptr;
    };
    shopping.highlightCart = [app = app_] {
        if (TitleBar* bar = RunningTitleBar(app)) {
            bar->HighlightShoppingCart();
        }
    };
    shopping.searchText = [app = app_]() -> rx::Observable<QString> {
        TitleBar* bar = RunningTitleBar(app);
        return bar && bar->SearchBar() ? bar->SearchBar()->SearchStream() : rx::Never<QString>();
    };
    shopping.publishReceiptOpened = [] {
        if (const auto broker = EventBroker::Instance()) {
            broker->Publish<UserOpensAReceiptEvent>();
        }
    };
    shopping.openUrlAsSignedIn = [&account = account_](const QString& url, const QString& tokenParameter) {
        account.OpenUrlAsSignedIn(url, tokenParameter);
    };
}

void FeatureLinks::Link(parking::ParkingEnvironment& parking) const {
    parking.openCheckout = ShowCheckout;
    parking.openSignupLogin = [] { OpenChooser(&ParkingPresenter::staticMetaObject); };
}

void FeatureLinks::Link(PaymentEnvironment& payment) const {
    payment.openParkingReceipt = [](const std::shared_ptr<Order>& order) { OpenParkingReceipt(order); };
    payment.openStoreReceipt = [](const std::shared_ptr<Receipt>& receipt) {
        if (receipt) {
            shopping::OpenStoreReceipt(receipt);
        }
    };
}

void FeatureLinks::OpenReceipts() {
    shopping::OpenReceiptsList();
}

void FeatureLinks::OpenCards() {
    if (const auto navigation = ViewManager::Instance()) {
        navigation->AddContentPresenter(
            std::make_shared<MyCardsPresenterVM>(MyCardsPresenterVM::MyCardsMode::AdministrateCards, std::nullopt));
    }
}

}  // namespace varnholm
