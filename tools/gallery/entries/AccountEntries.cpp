/*
 * Lists the gallery's account, card and checkout screens, each entry a function that builds a view
 * model, presents it and fills in sample values. Account screens go through Open, the older forms
 * through the navigation's own AddContentPresenter, and cards and checkout through WhenKitDraws.
 * Two template checks decide, at the moment an entry is opened, whether the view factory can draw
 * what the screen is built from. Checkout entries share the app's single cart, which is emptied
 * and refilled each time, while stored cards come from a changed copy of the running payment
 * environment.
 */
#include "account/cards/MyCardsPresenterVM.h"
#include "account/cart/ShoppingCart.h"
#include "account/checkout/ShoppingCartPageVM.h"
#include "account/common/AccountContext.h"
#include "account/login/LoginPresenterVM.h"
#include "account/login/ResetPasswordPresenterVM.h"
#include "account/login/SignupLoginPresenterVM.h"
#include "account/menu/MyAccountPresenterVM.h"
#include "account/menu/PersonalDetailsPresenterVM.h"
#include "account/profile/AddPromocodePresenterVM.h"
#include "account/profile/ChangePasswordFormPresenter.h"
#include "account/profile/ChangePasswordPresenterVM.h"
#include "account/profile/EditProfileFormPresenter.h"
#include "account/signup/SignUpPresenterVM.h"
#include "platform/rx/Return.h"
#include "shell/binding/ViewFactory.h"
#include "shell/navigation/ViewManager.h"
#include "shell/popups/OverlayManager.h"
#include "tools/gallery/GalleryEntries.h"
#include "ui/controls/ButtonListItemVM.h"
#include "ui/controls/CardVM.h"
#include "ui/controls/CheckboxControlViewModel.h"
#include "ui/controls/IconButtonControlViewModel.h"
#include "ui/controls/ImageControlViewModel.h"
#include "ui/controls/TupleVM.h"
#include "ui/progress/FullScreenProgressVM.h"

#include <typeindex>

namespace varnholm::gallery {

namespace {

// Expiry is the same for the gallery's cards, so callers vary just the id, name, type, number and
// default mark.
std::shared_ptr<PaymentCard> GalleryCard(int tokenId, const QString& name, const char* type, const char* pan,
                                         bool isDefault) {
    auto card = std::make_shared<PaymentCard>();
    card->TokenId = tokenId;
    card->CardName = name;
    card->Type = QString::fromLatin1(type);
    card->Pan = QString::fromLatin1(pan);
    card->ExpireMonth = QStringLiteral("09");
    card->ExpireYear = QStringLiteral("2028");
    card->IsDefault = isDefault;
    return card;
}

/// The running app's environment with stored cards of the gallery's own.
PaymentEnvironment WithCards(PaymentEnvironment::Cards cards) {
    // Works on a copy: the replaced card source is seen by the screen that gets this environment,
    // while the app's current one stays as it was.
    PaymentEnvironment environment = PaymentEnvironment::Current();
    // The list is captured by value because the screen asks for it after this function has
    // returned.
    environment.cards = [cards] { return rx::Return(cards); };
    return environment;
}

// The pair covers both looks of a card: a default one with a name, and another with an empty name
// that is not the default.
PaymentEnvironment::Cards TwoCards() {
    return {GalleryCard(4101, SampleText("Travel card", "Matkakortti"), "Visa", "4242", true),
            GalleryCard(4102, QString(), "MasterCard", "5100", false)};
}

std::shared_ptr<IProductBase> LoungeProductOf(int id, const QString& name, Cents price) {
    auto product = std::make_shared<LoungeProduct>();
    product->productId = id;
    product->name = name;
    product->price = price;
    // The price includes 14 % tax, so the tax is 14/114 of it and not 14/100: of 3900 cents that
    // is about 479, and of 1900 about 233.
    product->vatAmount = price * 14 / 114;
    return product;
}

/// A lounge visit for two adults and a child in the app's own cart, then the checkout sheet over home.
void OpenCheckout(App& app, PaymentEnvironment environment) {
    const auto cart = ShoppingCart::Instance();
    // The cart is shared by the whole app. Without clearing it, opening a checkout entry a second
    // time would add the same visits again; with it the lines come to 2 x 3900 + 1900 = 9700
    // cents.
    cart->Clear();
    // A fixed day in UTC, three hours from start to end, so that the sheet does not change with
    // the day or the time zone of the machine.
    cart->StartTime.SetValue(QDateTime(QDate(2026, 6, 15), QTime(7, 0), QTimeZone::utc()));
    cart->EndTime.SetValue(QDateTime(QDate(2026, 6, 15), QTime(10, 0), QTimeZone::utc()));
    cart->AddProduct(LoungeProductOf(1, SampleText("Adult visit", "Aikuisen käynti"), 3900), 2);
    cart->AddProduct(LoungeProductOf(2, SampleText("Child visit", "Lapsen käynti"), 1900), 1);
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
        // One part without a template is enough to hold the screen back. A control newly used by
        // the card or checkout screens has to be added to the list above, or this check will not
        // notice that it is missing.
        if (!factory.TemplatePath(type)) {
            return false;
        }
    }
    return true;
}

/// Opens an entry once the kit can draw it; until then the entry shows the screen below.
std::function<void(App&)> WhenKitDraws(std::function<void(App&)> open) {
    // The check sits inside the returned function because the entries are listed before there is
    // an app to ask. When it fails, nothing is opened and no error is raised.
    return [open = std::move(open)](App& app) {
        if (KitDraws(app)) {
            open(app);
        }
    };
}

// Login, sign-up and the account menu.

/// Whether the control kit draws every control that the account screens are built from.
bool KitDrawsAccountScreens(App& app) {
    // Works like KitDraws with a shorter list, since these screens need neither title bar, scroll
    // view, progress control nor image from it.
    const ViewFactory& factory = app.Navigation().ViewFactory();
    for (const std::type_index type :
         {std::type_index(typeid(CheckboxControlViewModel)), std::type_index(typeid(FullScreenProgressVM)),
          std::type_index(typeid(ButtonListItemVM)), std::type_index(typeid(IconButtonControlViewModel))}) {
        if (!factory.TemplatePath(type)) {
            return false;
        }
    }
    return true;
}

/// Opens an account screen once the kit can draw it; until then the entry shows the screen below.
template <class VM, class... Args>
std::shared_ptr<VM> Open(App& app, Args&&... args) {
    // The model is built and returned whether or not it can be shown, so the entries below fill
    // its fields without a null check. When the kit cannot draw it, it is just not added to the
    // navigation, and it goes away with the caller's pointer.
    auto model = std::make_shared<VM>(RunningAccountContext(), std::forward<Args>(args)...);
    if (KitDrawsAccountScreens(app)) {
        app.Navigation().AddContentPresenter(model);
    }
    return model;
}

// A name with a suffix after the hyphen is the same screen in another state: LoginPresenter-Failed
// builds the same model as LoginPresenter but leaves the fields empty and shows the failure.
void AddLoginAndAccountEntries(std::vector<Entry>& entries) {
    entries.push_back({"SignupLoginPresenter", [](App& app) { Open<SignupLoginPresenterVM>(app, nullptr); }});
    entries.push_back({"LoginPresenter", [](App& app) {
                           auto login = Open<LoginPresenterVM>(app, nullptr);
                           login->EmailField()->Text.SetValue(QStringLiteral("aino.virtanen@example.com"));
                           login->PasswordField()->Text.SetValue(QStringLiteral("correct-horse-battery-staple-2026"));
                           login->StaySignedIn()->IsChecked.SetValue(true);
                       }});
    entries.push_back({"LoginPresenter-Failed", [](App& app) {
                           auto login = Open<LoginPresenterVM>(app, nullptr);
                           // The progress overlay is put straight into its failed state and then
                           // made visible; no login is attempted.
                           login->ProgressControlVM->State.SetValue(FullScreenProgressState::Failure);
                           login->ProgressControlVM->IsVisible.SetValue(true);
                       }});
    entries.push_back({"ResetPasswordPresenter", [](App& app) { Open<ResetPasswordPresenterVM>(app); }});
    entries.push_back({"SignUpNamePage", [](App& app) {
                           auto signUp = Open<SignUpPresenterVM>(app, nullptr);
                           signUp->NameVM->FirstNameField()->Text.SetValue(QStringLiteral("Aino Maria"));
                           signUp->NameVM->LastNameField()->Text.SetValue(QStringLiteral("Virtanen"));
                       }});
    entries.push_back({"SignUpEmailPasswordPage", [](App& app) {
                           auto signUp = Open<SignUpPresenterVM>(app, nullptr);
                           // Moves on from the page that SignUpNamePage shows, without filling in
                           // the name first. The error panel is then switched on by hand, not by a
                           // failed check.
                           signUp->Navigate(signUp->EmailPasswordVM);
                           signUp->EmailPasswordVM->EmailField()->Text.SetValue(QStringLiteral("aino@example.com"));
                           signUp->EmailPasswordVM->IsErrorPanelVisible.SetValue(true);
                       }});
    entries.push_back({"MyAccountPresenter", [](App& app) { Open<MyAccountPresenterVM>(app); }});
    entries.push_back({"PersonalDetailsPresenter", [](App& app) {
                           auto details = Open<PersonalDetailsPresenterVM>(app);
                           details->firstNamesVm->Text.SetValue(QStringLiteral("Aino Maria"));
                           details->lastNameVm->Text.SetValue(QStringLiteral("Virtanen"));
                           details->phoneNumberVm->Text.SetValue(QStringLiteral("+358 40 123 4567"));
                           details->emailVm->Text.SetValue(QStringLiteral("aino.virtanen@example.com"));
                       }});
    entries.push_back({"PersonalDetailsPresenter-Edit", [](App& app) {
                           auto details = Open<PersonalDetailsPresenterVM>(app);
                           details->firstNamesVm->Text.SetValue(QStringLiteral("Aino Maria"));
                           // Called after the first name is set, so editing starts from a value
                           // that is already there. The other fields are left as the model made
                           // them.
                           details->SwitchToEditMode();
                       }});
    entries.push_back({"ChangePasswordPresenter", [](App& app) { Open<ChangePasswordPresenterVM>(app); }});
    entries.push_back({"AddPromocodePresenter", [](App& app) {
                           auto promo = Open<AddPromocodePresenterVM>(app);
                           promo->PromocodeField()->Text.SetValue(QStringLiteral("SUMMER26"));
                       }});
}

/// Puts values into a page-by-page form's fields by their ids, as a traveller would have typed them.
void FillForm(FormPresenter& form, const std::map<QString, QVariant>& values) {
    for (FormPageView* page : form.FormPageViews()) {
        for (FormInputController* field : page->FormInputControllers()) {
            // Fields and values are matched by id alone: a field without a value keeps its
            // content, and a value whose id no field has is dropped silently. A renamed field id
            // therefore shows up as an empty field in the picture.
            if (const auto value = values.find(field->Id); value != values.end()) {
                field->SetContent(value->second);
            }
        }
    }
}

const std::map<QString, QVariant>& GalleryProfile() {
    // Shared by both profile entries, so the plain and the confirm picture show the same person.
    static const std::map<QString, QVariant> profile{
        {QStringLiteral("firstName"), QStringLiteral("Aino Maria")},
        {QStringLiteral("lastName"), QStringLiteral("Virtanen")},
        {QStringLiteral("email"), QStringLiteral("aino.virtanen@example.com")},
        {QStringLiteral("phoneNumber"), QStringLiteral("+358 40 123 4567")},
    };
    return profile;
}

/// The older page-by-page profile and password forms, which the app itself never opens.
void AddFormEntries(std::vector<Entry>& entries) {
    entries.push_back({"EditProfileFormPresenter", [](App& app) {
                           // The navigation builds the form itself and hands back a pointer, which
                           // is checked before use; on null the entry leaves the form alone.
                           if (auto* form = app.Navigation().AddContentPresenter<EditProfileFormPresenter>(false)) {
                               FillForm(*form, GalleryProfile());
                           }
                       }});
    entries.push_back({"EditProfileFormPresenter-Confirm", [](App& app) {
                           if (auto* form = app.Navigation().AddContentPresenter<EditProfileFormPresenter>(false)) {
                               FillForm(*form, GalleryProfile());
                               // FillForm has already gone through the fields of each page, so the
                               // form can be moved on twice, from its first page to the third,
                               // without typing in between.
                               form->NextPage();
                               form->NextPage();
                           }
                       }});
    entries.push_back({"ChangePasswordFormPresenter", [](App& app) {
                           if (auto* form = app.Navigation().AddContentPresenter<ChangePasswordFormPresenter>(false)) {
                               FillForm(*form, {{QStringLiteral("password"), QStringLiteral("Secret#123")}});
                           }
                       }});
    entries.push_back({"ChangePasswordFormPresenter-Mismatch", [](App& app) {
                           if (auto* form = app.Navigation().AddContentPresenter<ChangePasswordFormPresenter>(false)) {
                               // The new password and its repeat differ in their last character.
                               // NextPage is what makes the form act on them; the entry without a
                               // suffix fills one field and stays where it is.
                               FillForm(*form, {{QStringLiteral("password"), QStringLiteral("Secret#123")},
                                                {QStringLiteral("newPassword"), QStringLiteral("Fresh#pass2")},
                                                {QStringLiteral("reTypeNewPassword"), QStringLiteral("Fresh#pass3")}});
                               form->NextPage();
                           }
                       }});
}

}  // namespace

void AddAccountEntries(std::vector<Entry>& entries) {
    AddLoginAndAccountEntries(entries);
    AddFormEntries(entries);
    // Cards and checkout.
    const auto savedCards = [](MyCardsPresenterVM::MyCardsMode mode, PaymentEnvironment::Cards cards, bool edit) {
        // Mode, cards and edit flag are captured by value, since the entry is opened long after
        // this function has returned. The environment is made at opening, so it copies the one
        // current at that time.
        return WhenKitDraws([mode, cards, edit](App& app) {
            auto screen = std::make_shared<MyCardsPresenterVM>(WithCards(cards), mode, std::nullopt);
            app.Navigation().AddContentPresenter(screen);
            if (edit) {
                // Edit mode is reached by running the footer button's own action, as a tap would,
                // and after the screen has been added.
                screen->FooterButtonVM->OnClickAction();
            }
        });
    };
    using Mode = MyCardsPresenterVM::MyCardsMode;
    entries.push_back(
        {"ShoppingCartPageControl", WhenKitDraws([](App& app) { OpenCheckout(app, WithCards(TwoCards())); })});
    // An empty list still replaces the running app's card source, so the cards of a signed-in user
    // do not appear here.
    entries.push_back(
        {"ShoppingCartPageControl-NoCards", WhenKitDraws([](App& app) { OpenCheckout(app, WithCards({})); })});
    // TwoCards runs here, while the list is built, so the card name keeps the language of that
    // moment. The checkout entry above calls it at opening instead.
    entries.push_back({"MyCardsPresenter", savedCards(Mode::AdministrateCards, TwoCards(), false)});
    entries.push_back({"MyCardsPresenter-Edit", savedCards(Mode::AdministrateCards, TwoCards(), true)});
    entries.push_back({"MyCardsPresenter-Empty", savedCards(Mode::SelectCard, {}, false)});
}

}  // namespace varnholm::gallery
