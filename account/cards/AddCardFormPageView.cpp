/*
 * Offers to add a card inside a larger form. The Yes button leads to ShowAddCardForm, which
 * fetches an access token, exchanges it for the form's address and hands that to ShowForm, while
 * the No button advances the enclosing FormPresenter. ShowForm builds the web view on first use
 * and starts the load; OnPageFinished then reveals the page or logs the failure. The button
 * clicks, the running request and the web view's events each have their own subscription holder,
 * and OnDestroying empties all three.
 */
#include "account/cards/AddCardFormPageView.h"

#include "account/cards/AddCardPresenter.h"
#include "account/cards/CardFormAddress.h"
#include "account/cards/PaymentEnvironment.h"
#include "platform/rx/FlatMap.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Templates.h"
#include "shell/screens/TransitionLibrary.h"
#include "shell/util/Debug.h"
#include "ui/forms/FormPresenter.h"

namespace varnholm {

AddCardFormPageView::~AddCardFormPageView() = default;

// The subscriptions call back into this object, so they end before the web view is destroyed and
// before the base class cleans up.
void AddCardFormPageView::OnDestroying() {
    _buttons.Clear();
    _formRequest.Set({});
    _webViewEvents.Clear();
    _webView.reset();
    FormPageView::OnDestroying();
}

rx::Observable<TransitionArgs> AddCardFormPageView::TransitionIn() {
    Object()->SetActive(true);
    // Without this flag a second entry would subscribe both buttons again, and one click on No
    // would call NextPage twice.
    if (!_wired) {
        _wired = true;
        _addCardYesButton->Clicked().Subscribe(_buttons, [this](const rx::Unit&) { ShowAddCardForm(); });
        // No acts as the page's Next button.
        _addCardNoButton->Clicked().Subscribe(_buttons, [this](const rx::Unit&) {
            if (auto* form = Object()->GetComponentInParent<FormPresenter>()) {
                form->NextPage();
            }
        });
    }
    return TransitionLibrary::ImmediateTransition();
}

rx::Observable<TransitionArgs> AddCardFormPageView::TransitionOut() {
    Object()->SetActive(false);
    return TransitionLibrary::ImmediateTransition();
}

bool AddCardFormPageView::Validate(bool showErrors) {
    (void)showErrors;
    if (_addCard) {
        Debug::Log(QStringLiteral("Validating card form"));
    }
    return true;
}

void AddCardFormPageView::ShowAddCardForm() {
    // Set before the environment is checked, so AddCard() reports the choice of Yes even when no
    // form can be requested.
    _addCard = true;
    const PaymentEnvironment& environment = PaymentEnvironment::Current();
    if (!environment.isLoggedIn || !environment.isLoggedIn() || !environment.accessToken || !environment.addCard) {
        return;
    }
    const auto addCard = environment.addCard;
    // A further click on Yes replaces the request held here, so an older answer no longer reaches
    // ShowForm.
    _formRequest.Set(
        (environment.accessToken() | rx::FlatMap([addCard](const QString& token) { return addCard(token); }))
            .Subscribe([this](const std::optional<QUrl>& form) { ShowForm(form); },
                       [](rx::Error error) {
                           Debug::LogError(QStringLiteral("AddCardFromPageView ShowAddCardForm: No card form"));
                           Debug::LogException(error);
                       }));
}

void AddCardFormPageView::ShowForm(const std::optional<QUrl>& form) {
    if (!IsCardFormAddress(form)) {
        Debug::LogError(QStringLiteral("AddCardFromPageView ShowAddCardForm: The reply named no card form"));
        return;
    }
    // The web view is kept after the first form, so its events are subscribed once and later forms
    // only load into it.
    if (!_webView) {
        // The page is shown by the web engine inside an object of its own, made from a template
        // so that the engine can reach it.
        scene::SceneObject* host =
            GetScene()->GetTemplates().Instantiate(QStringLiteral("controls/CardFormWebView"), Object());
        // _webView stays null here, so the next call tries the template again.
        if (!host) {
            return;
        }
        _webView = web::CreateWebView(host);
        _webView->SetAppSchemes({QString::fromLatin1(AddCardPresenter::AppScheme)});
        _webView->SetOpenLinksExternally(false);
        _webView->MessageReceived().Subscribe(
            _webViewEvents, [](const QUrl&) { Debug::Log(QStringLiteral("AddCardFromPageView OnReceivedMessage")); });
        _webView->PageFinishedEvents().Subscribe(_webViewEvents,
                                                 [this](const web::PageFinished& page) { OnPageFinished(page); });
    }
    if (_loadingIndicator) {
        _loadingIndicator->SetActive(true);
    }
    _webView->UpdateFrame();
    _webView->Load(*form);
}

void AddCardFormPageView::OnPageFinished(const web::PageFinished& page) {
    if (_loadingIndicator) {
        _loadingIndicator->SetActive(false);
    }
    // Status 0 counts as a failure beside the HTTP error codes: 404 and 0 are logged and return
    // before Show, 200 goes on to it.
    if (page.statusCode >= 400 || page.statusCode == 0) {
        Debug::LogErrorFormat(QStringLiteral("AddCardFromPageView OnPageFinished: Failed to load {0}"),
                              {page.url.toString()});
        return;
    }
    _webView->Show();
}

}  // namespace varnholm
