#include "account/cards/MyCardsPresenterVM.h"
#include "account/cart/ShoppingCart.h"
#include "account/checkout/ShoppingCartPageVM.h"
#include "platform/rx/Return.h"
#include "shell/binding/ViewFactory.h"
#include "shell/navigation/ViewManager.h"
#include "shell/popups/OverlayManager.h"
#include "tools/gallery/GalleryEntries.h"
#include "ui/controls/IconButtonControlViewModel.h"
#include "ui/controls/ImageControlViewModel.h"
#include "ui/controls/TupleVM.h"

#include <typeindex>

namespace varnholm::gallery {

namespace {

std::shared_ptr<PaymentCard> GalleryCard(int tokenId, const char* name, const char* type, const char* pan,
                                         bool isDefault) {
    auto card = std::make_shared<PaymentCard>();
    card->TokenId = tokenId;
    card->CardName = QString::fromUtf8(name);
    card->Type = QString::fromLatin1(type);
    card->Pan = QString::fromLatin1(pan);
    card->ExpireMonth = QStringLiteral("09");
    card->ExpireYear = QStringLiteral("2028");
    card->IsDefault = isDefault;
    return card;
}

/// The running app's environment with stored cards of the gallery's own.
PaymentEnvironment WithCards(PaymentEnvironment::Cards cards) {
    PaymentEnvironment environment = PaymentEnvironment::Current();
    environment.cards = [cards] { return rx::Return(cards); };
    return environment;
}

PaymentEnvironment::Cards TwoCards() {
    return {GalleryCard(4101, "Travel card", "Visa", "4242", true), GalleryCard(4102, "", "MasterCard", "5100", false)};
}

std::shared_ptr<IProductBase> LoungeProductOf(int id, const char* name, Cents price) {
    auto product = std::make_shared<LoungeProduct>();
    product->productId = id;
    product->name = QString::fromUtf8(name);
    product->price = price;
    product->vatAmount = price * 14 / 114;
    return product;
}

/// A lounge visit for two adults and a child in the app's own cart, then the checkout sheet over home.
void OpenCheckout(App& app, PaymentEnvironment environment) {
    const auto cart = ShoppingCart::Instance();
    cart->Clear();
    cart->StartTime.SetValue(QDateTime(QDate(2026, 6, 15), QTime(7, 0), QTimeZone::utc()));
    cart->EndTime.SetValue(QDateTime(QDate(2026, 6, 15), QTime(10, 0), QTimeZone::utc()));
    cart->AddProduct(LoungeProductOf(1, "Adult visit", 3900), 2);
    cart->AddProduct(LoungeProductOf(2, "Child visit", 1900), 1);
    app.Overlay().Show<PopupResult>(std::make_shared<ShoppingCartPageVM>(
        std::move(environment), cart, app.GetClock(), QStringLiteral("ShoppingCart.Title"),
        QStringLiteral("https://www.varnholm.example/terms"), nullptr));
}

/// Whether the control kit draws every part that the card and checkout screens are built from.
bool KitDraws(App& app) {
    const ViewFactory& factory = app.Navigation().ViewFactory();
    for (const std::type_index type :
         {std::type_index(typeid(TitleBarVM)), std::type_index(typeid(ScrollViewControlViewModel)),
          std::type_index(typeid(CheckboxControlViewModel)), std::type_index(typeid(FullScreenProgressVM)),
          std::type_index(typeid(ProgressControlVM)), std::type_index(typeid(ImageControlViewModel)),
          std::type_index(typeid(IconButtonControlViewModel))}) {
        if (!factory.TemplatePath(type)) {
            return false;
        }
    }
    return true;
}

/// Opens an entry once the kit can draw it; until then the entry shows the screen below.
std::function<void(App&)> WhenKitDraws(std::function<void(App&)> open) {
    return [open = std::move(open)](App& app) {
        if (KitDraws(app)) {
            open(app);
        }
    };
}

}  // namespace

void AddAccountEntries(std::vector<Entry>& entries) {
    // Cards and checkout.
    const auto savedCards = [](MyCardsPresenterVM::MyCardsMode mode, PaymentEnvironment::Cards cards, bool edit) {
        return WhenKitDraws([mode, cards, edit](App& app) {
            auto screen = std::make_shared<MyCardsPresenterVM>(WithCards(cards), mode, std::nullopt);
            app.Navigation().AddContentPresenter(screen);
            if (edit) {
                screen->FooterButtonVM->OnClickAction();
            }
        });
    };
    using Mode = MyCardsPresenterVM::MyCardsMode;
    entries.push_back(
        {"ShoppingCartPageControl", WhenKitDraws([](App& app) { OpenCheckout(app, WithCards(TwoCards())); })});
    entries.push_back(
        {"ShoppingCartPageControl-NoCards", WhenKitDraws([](App& app) { OpenCheckout(app, WithCards({})); })});
    entries.push_back({"MyCardsPresenter", savedCards(Mode::AdministrateCards, TwoCards(), false)});
    entries.push_back({"MyCardsPresenter-Edit", savedCards(Mode::AdministrateCards, TwoCards(), true)});
    entries.push_back({"MyCardsPresenter-Empty", savedCards(Mode::SelectCard, {}, false)});
}

}  // namespace varnholm::gallery
