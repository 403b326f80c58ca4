/*
 * Builds the account screens' object graph and opens their entry points. Register creates the
 * backend adapter, then a context that uses the adapter both as backend and as session, shares
 * that context through the manager registry, and finally registers the QML types, mappings and
 * form presenters. OpenAccount and OpenUrlAsSignedIn work from the same context, so they do
 * nothing until Register has run.
 */
#include "app/account/AccountFeature.h"

#include "account/login/LoginPresenter.h"
#include "account/login/ResetPasswordPresenter.h"
#include "account/login/SignupLoginPresenter.h"
#include "account/menu/MyAccountPresenter.h"
#include "account/menu/PersonalDetailsPresenter.h"
#include "account/profile/AddPromocodePresenter.h"
#include "account/profile/ChangePasswordFormPresenter.h"
#include "account/profile/ChangePasswordPresenter.h"
#include "account/profile/EditProfileFormPageView.h"
#include "account/profile/EditProfileFormPresenter.h"
#include "account/signup/SignUpEmailPasswordPage.h"
#include "account/signup/SignUpNamePage.h"
#include "account/signup/SignUpPresenter.h"
#include "account/web/WebsiteHelper.h"
#include "app/App.h"
#include "app/account/BackendAccountServices.h"
#include "shell/binding/ViewFactory.h"
#include "shell/localisation/LocalizationManager.h"
#include "shell/localisation/LocalizedTextLabel.h"
#include "shell/navigation/ViewManager.h"
#include "shell/util/ManagerRegistry.h"

#include <QQmlEngine>

namespace varnholm {

// OpenAccount hands bare view models to the view manager, so the entries for the chooser and the
// account menu are what give those two a view. Calling this twice on one factory repeats the
// mappings, as nothing here guards against it.
void AddAccountViewMappings(ViewFactory& factory) {
    factory.AddMapping<SignupLoginPresenterVM, SignupLoginPresenter>(QStringLiteral("controls/SignupLoginPresenter"));
    factory.AddMapping<LoginPresenterVM, LoginPresenter>(QStringLiteral("screens/LoginPresenter"));
    factory.AddMapping<ResetPasswordPresenterVM, ResetPasswordPresenter>(
        QStringLiteral("screens/ResetPasswordPresenter"));
    factory.AddMapping<SignUpPresenterVM, SignUpPresenter>(QStringLiteral("screens/SignUpPresenter"));
    factory.AddMapping<SignUpNameVM, SignUpNamePage>(QStringLiteral("controls/SignUpNamePage"));
    factory.AddMapping<SignUpEmailPasswordVM, SignUpEmailPasswordPage>(
        QStringLiteral("controls/SignUpEmailPasswordPage"));
    factory.AddMapping<MyAccountPresenterVM, MyAccountPresenter>(QStringLiteral("controls/MyAccountPresenter"));
    factory.AddMapping<PersonalDetailsPresenterVM, PersonalDetailsPresenter>(
        QStringLiteral("screens/PersonalDetailsPresenter"));
    factory.AddMapping<ChangePasswordPresenterVM, ChangePasswordPresenter>(
        QStringLiteral("controls/ChangePasswordPresenter"));
    factory.AddMapping<AddPromocodePresenterVM, AddPromocodePresenter>(
        QStringLiteral("controls/AddPromocodePresenter"));
}

namespace {

// Translates the screens' sign-up event into the matching analytics call. The switch has no
// default, so a compiler that warns about unhandled enumerators will point here when SignUpEvent
// gains a value; until a case is added, that event would be dropped without a report.
void ReportSignUp(AnalyticsManager& analytics, SignUpEvent event) {
    switch (event) {
    case SignUpEvent::ButtonClicked: analytics.SignUpButtonClicked(); break;
    case SignUpEvent::Submit: analytics.SignUpSubmit(); break;
    case SignUpEvent::Successful: analytics.SignUpSuccessful(); break;
    case SignUpEvent::Failed: analytics.SignUpFailed(); break;
    }
}

}  // namespace

void RegisterAccountQmlTypes() {
    // A static local initialised by a lambda: the registrations run once per process, however
    // often the feature is registered.
    static const bool registered = [] {
        constexpr const char* uri = "Varnholm.Account";
        qmlRegisterType<SignupLoginPresenter>(uri, 1, 0, "SignupLoginPresenter");
        qmlRegisterType<LoginPresenter>(uri, 1, 0, "LoginPresenter");
        qmlRegisterType<ResetPasswordPresenter>(uri, 1, 0, "ResetPasswordPresenter");
        qmlRegisterType<SignUpPresenter>(uri, 1, 0, "SignUpPresenter");
        qmlRegisterType<SignUpNamePage>(uri, 1, 0, "SignUpNamePage");
        qmlRegisterType<SignUpEmailPasswordPage>(uri, 1, 0, "SignUpEmailPasswordPage");
        qmlRegisterType<MyAccountPresenter>(uri, 1, 0, "MyAccountPresenter");
        qmlRegisterType<PersonalDetailsPresenter>(uri, 1, 0, "PersonalDetailsPresenter");
        qmlRegisterType<ChangePasswordPresenter>(uri, 1, 0, "ChangePasswordPresenter");
        qmlRegisterType<AddPromocodePresenter>(uri, 1, 0, "AddPromocodePresenter");
        // This type, its page view and the password form below have no entry in
        // AddAccountViewMappings. The two form presenters are registered by name in Register
        // instead, and the page view is available only as a QML type.
        qmlRegisterType<EditProfileFormPresenter>(uri, 1, 0, "EditProfileFormPresenter");
        qmlRegisterType<EditProfileFormPageView>(uri, 1, 0, "EditProfileFormPageView");
        qmlRegisterType<ChangePasswordFormPresenter>(uri, 1, 0, "ChangePasswordFormPresenter");
        // The shell's text label is how the account templates show their own keys.
        qmlRegisterType<LocalizedTextLabel>(uri, 1, 0, "LocalizedTextLabel");
        return true;
    }();
    (void)registered;
}

AccountFeature::AccountFeature(Services services) : services_(std::move(services)) {}

// Defined here and not in the header, because the header only forward-declares
// BackendAccountServices and a unique_ptr needs the complete type to delete it.
AccountFeature::~AccountFeature() = default;

// The order matters: the backend must exist before the context that is built on it, and the
// context before it can be placed in the registry.
void AccountFeature::Register(App& app) {
    // The members are filled by position, so this list has to follow the order of Dependencies.
    // When no server time is supplied, the fallback asks the app's clock afresh on each call; it
    // captures the app by reference, so the app has to outlive the backend.
    backend_ = std::make_unique<BackendAccountServices>(BackendAccountServices::Dependencies{
        services_.api,
        services_.user,
        services_.serverUtcNow ? services_.serverUtcNow
                               : std::function<QDateTime()>([&app] { return app.GetClock().UtcNow(); }),
        services_.devicePushToken,
        services_.appVersion,
        services_.pictureFolder,
        PushNotificationPlatform::Android,
    });
    // The same object is passed twice, once as the backend and once as the session, so a login
    // made through one side is seen by the other.
    context_ = std::make_shared<AccountContext>(
        app.GetClock(), app.Localization().Package(), *backend_, *backend_,
        [analytics = services_.analytics](SignUpEvent event) {
            // Analytics is optional; without it, sign-up events are ignored. The lambda holds its
            // own shared pointer and does not depend on this feature object.
            if (analytics) {
                ReportSignUp(*analytics, event);
            }
        },
        app.GetOptions().services.openUrl, services_.openReceipts, services_.openCards, services_.openVoucher,
        services_.forgetOrder);
    // The registry shares ownership of the context. With no current registry the feature still
    // keeps its own pointer, so OpenAccount goes on working.
    if (ManagerRegistry* registry = ManagerRegistry::Current()) {
        registry->Place(context_);
    }
    RegisterAccountQmlTypes();
    AddAccountViewMappings(app.Navigation().ViewFactory());
    // The older page-by-page profile and password forms: no screen opens them, but they can be had.
    app.RegisterPresenter(&EditProfileFormPresenter::staticMetaObject, QStringLiteral("EditProfileFormPresenter"));
    app.RegisterPresenter(&ChangePasswordFormPresenter::staticMetaObject,
                          QStringLiteral("ChangePasswordFormPresenter"));
}

// Login state is read at each call and not remembered, so the entry switches between chooser and
// account menu as soon as the session changes.
void AccountFeature::OpenAccount() const {
    const auto manager = ViewManager::Instance();
    // Covers a call made before Register, when the context is null, and one made while there is no
    // view manager to show anything.
    if (!manager || !context_) {
        return;
    }
    if (context_->session.IsLoggedIn()) {
        manager->AddContentPresenter(std::make_shared<MyAccountPresenterVM>(context_));
    } else {
        manager->AddContentPresenter(std::make_shared<SignupLoginPresenterVM>(context_, nullptr));
    }
}

// Before Register nothing is opened at all, not even the plain address.
void AccountFeature::OpenUrlAsSignedIn(const QString& url, const QString& tokenParameter) const {
    if (context_) {
        WebsiteHelper::OpenUrlAsSignedIn(*context_, url, tokenParameter);
    }
}

}  // namespace varnholm
